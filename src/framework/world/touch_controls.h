#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// The rig of on-screen controls, under every screen. It lives as long as the hub.
class TouchControls final : public Component {
public:
    static inline Ref<TouchControls> instance;

    static void Build(GameObject& parent);

    Ref<GameObject> pauseBtn;
    /// Shows the pause button in a fight, and nowhere else.
    void TogglePauseBtn();

    void Awake() override { instance = this; }
};

}  // namespace brawn
