#include "sandbox/world/scenery_motion.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kWaveSeconds = 5;
constexpr float kWaveReach = 1.7f;
/// Never quite nothing: a scale of zero has no normals to light.
constexpr float kSmallestShare = 0.01f;

}  // namespace

void Whirl::Update() {
    Owner().SetLocalRotation(
        glm::normalize(Owner().LocalRotation() * Euler(0, 0, speed_ * Time::DeltaTime())));
}

void Wash::Update() {
    phase_ = glm::fract(phase_ + Time::DeltaTime() / kWaveSeconds);
    Owner().SetLocalPosition({kWaveReach * (std::cos(2 * kPi * phase_) - 1), 0, 0});
}

void GiveWayToCamera::Awake() {
    fullScale_ = Owner().LocalScale();
}

void GiveWayToCamera::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float ahead = Owner().Position().x - camera->Owner().Position().x;
    const float share = InverseLerp(gone_, whole_, ahead);
    if (auto* renderer = Owner().Get<MeshRenderer>()) renderer->SetEnabled(share > 0);
    Owner().SetLocalScale(fullScale_ * std::max(share, kSmallestShare));
}

void EffectsVolume::Update() {
    Owner().Get<AudioSource>()->volume = Vexa::GetSoundFX() ? Vexa::config.soundfxVolume : 0;
}

}  // namespace brawn
