#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brawn {

class VideoPlayer;

/// Shows what an ability does, in a clip, with the joystick put away meanwhile.
class AbilityVideoPlayer1 final : public Component {
public:
    /// The scene object that carries the on-screen controls.
    static constexpr const char* kTouchControlsName = "TouchControls";

    Ref<brawn::VideoPlayer> VideoPlayer;
    /// The .ogv asset.
    std::string Video;

    void Awake() override;
    void OnEnable() override;

private:
    Ref<GameObject> rig_;
};

}  // namespace brawn
