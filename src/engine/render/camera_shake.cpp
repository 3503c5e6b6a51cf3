#include "engine/render/camera_shake.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// Radians a second, across and up. Two unrelated waves look random and use up no random numbers.
constexpr Vec2 kFrequency{71, 97};

}  // namespace

void CameraShake::Shake(float strength, float seconds) {
    const Camera* camera = Camera::Current();
    if (!camera) return;
    auto& shake = camera->Owner().GetOrAdd<CameraShake>();
    if (strength < shake.Amplitude()) return;
    shake.strength_ = strength;
    shake.seconds_ = seconds;
    shake.elapsed_ = 0;
}

float CameraShake::Amplitude() const {
    return elapsed_ < seconds_ ? strength_ * (1 - elapsed_ / seconds_) : 0;
}

void CameraShake::LateUpdate() {
    elapsed_ += Time::kTick;
    if (auto* camera = Owner().Get<Camera>()) camera->jolt = glm::sin(kFrequency * elapsed_) * Amplitude();
}

void CameraShake::OnDisable() {
    seconds_ = 0;
    if (auto* camera = Owner().Get<Camera>()) camera->jolt = Vec2{0};
}

}  // namespace brawn
