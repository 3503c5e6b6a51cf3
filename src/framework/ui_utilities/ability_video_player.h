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
    /// The joystick comes back as it was.
    void OnDisable() override;

private:
    Ref<GameObject> rig_;
    bool joystickWasShown_ = false;
};

/// A window over everything that plays the finishing move's clip until it is closed. For the debug panel.
void ShowAbilityPreview();

}  // namespace brawn
