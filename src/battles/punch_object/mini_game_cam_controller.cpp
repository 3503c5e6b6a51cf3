#include "battles/punch_object/mini_game_cam_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace brawn {
namespace {

constexpr float kIntroDelay = 0.35f;
constexpr float kShakeReach = 4;

}  // namespace

void MiniGameCamController::DisableAnimator(Animator& animator) {
    animator.SetEnabled(false);
}

void MiniGameCamController::Start() {
    Invoke([this] { camAnim->Play(kIntroState); }, kIntroDelay);
}

// A jolt leaves the camera's pose alone, so a shake can overlap the intro or another shake without drift.
void MiniGameCamController::FixedUpdate() {
    if (shakeDensity <= 0) return;
    shakeDensity = std::max(shakeDensity - Time::DeltaTime(), 0.0f);
    mainCam->jolt = Vec2{kShakeReach * shakeDensity * Random::Range(-1.0f, 1.0f)};
}

}  // namespace brawn
