#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

class Animator;
class Camera;

/// The mini-game's opening swoop, its shake, and the close-up of the punching machine's score.
class MiniGameCamController final : public Component {
public:
    static constexpr const char* kIntroState = "cam 1st Anim";

    Ref<Camera> mainCam;
    Ref<GameObject> statsCam;
    Ref<Animator> camAnim;
    /// Seconds of shake left, and so its strength.
    float shakeDensity = 0;

    /// For the end of the intro: leaves the camera at rest.
    static void DisableAnimator(Animator& animator);
    void Shake(float strength) { shakeDensity = strength; }

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace brawn
