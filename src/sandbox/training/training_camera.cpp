/*
 * Flies the main camera from following the player to this object's pose and back, and in between
 * narrows the view as effort rises. The follower is off from the start of the flight in to the end
 * of the flight out. `isHolding_` is set only between the flights, so `LateUpdate` and a flight do
 * not both write the field of view.
 */
#include "sandbox/training/training_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/hub/vexa.h"
#include "framework/world/camera_follow_player.h"

namespace brawn {
namespace {

constexpr float kFlyInSeconds = 1;
constexpr float kFlyOutSeconds = 0.7f;
/// The turn ends this long before the move.
constexpr float kTurnLead = 0.1f;
constexpr float kLeanDegrees = 2.5f;
constexpr float kLeanPerSecond = 9;

CameraFollowPlayer& Follower() {
    return Vexa::mainCamera->GetOrAdd<CameraFollowPlayer>();
}

float& FieldOfView() {
    return Vexa::mainCamera->Get<Camera>()->fieldOfView;
}

}  // namespace

void TrainingCamera::FlyIn(std::function<void()> arrived) {
    Follower().SetEnabled(false);
    Fly(Owner().Position(), Owner().Rotation(), kFieldOfView, kFlyInSeconds, [this, arrived] {
        isHolding_ = true;
        arrived();
    });
}

void TrainingCamera::FlyOut(std::function<void()> arrived) {
    isHolding_ = false;
    // Ends a flight in that is still under way, so its completion cannot set `isHolding_` again.
    Tween::KillAll(*this);
    // Aims for the follower's own offset, angles and field of view, so that switching it back on
    // makes no jump.
    Fly(Vexa::player->Position() + Follower().offset, Euler(CameraFollowPlayer::kAngles),
        CameraFollowPlayer::kFieldOfView, kFlyOutSeconds, [arrived] {
            Follower().SetEnabled(true);
            arrived();
        });
}

void TrainingCamera::Fly(Vec3 position, Quat rotation, float fieldOfView, float seconds,
                         std::function<void()> arrived) {
    constexpr Ease kEase = Ease::InOutQuad;
    GameObject& camera = *Vexa::mainCamera;
    const auto zoom = [](float degrees) { FieldOfView() = degrees; };
    Tween::Sequence(*this)
        .Append(Tween::Move(camera, position, seconds).SetEase(kEase))
        .Join(Tween::Rotate(camera, rotation, seconds - kTurnLead).SetEase(kEase))
        .Join(Tween::Value(camera, FieldOfView(), fieldOfView, seconds, zoom).SetEase(kEase))
        .OnComplete(std::move(arrived));
}

void TrainingCamera::LateUpdate() {
    if (!isHolding_) return;
    const float wanted = kFieldOfView - kLeanDegrees * effort;
    // At 60 frames a second this closes 9 / 60 = 0.15 of the gap per frame. The cap keeps a frame
    // longer than 1/9 s from overshooting.
    FieldOfView() = glm::mix(FieldOfView(), wanted, std::min(kLeanPerSecond * Time::DeltaTime(), 1.0f));
}

}  // namespace brawn
