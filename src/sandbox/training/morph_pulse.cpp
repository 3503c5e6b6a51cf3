/*
 * Plays one pulse as a timed routine. After the event's delay the body starts to throb and flash;
 * the particle comes on 0.4 s later, the throb stops at 1.6 s and leaves more muscle, and the
 * particle goes off 1.5 s after that.
 */
#include "sandbox/training/morph_pulse.h"

#include "engine/render/mesh_renderer.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/morph_controller.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr float kHalfPeriod = 0.2f;
constexpr float kSeconds = 1.6f;
constexpr float kParticleDelay = 0.4f;
constexpr float kParticleLinger = 1.5f;
constexpr float kPeakScale = 9.0f / 8;
constexpr float kPeakMuscle = 200;

}  // namespace

void MorphPulse::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == kEvent) PlayNewParticle(event.value);
}

void MorphPulse::PlayNewParticle(float time) {
    if (!morphCoroutine_) morphCoroutine_ = StartCoroutine(Play(time));
}

Routine MorphPulse::Play(float delay) {
    co_await Seconds(delay);
    PlayMorphAnim();
    co_await Seconds(kParticleDelay);
    if (newModeParticle) newModeParticle->SetActive(true);
    co_await Seconds(kSeconds - kParticleDelay);
    StopMorphAnim();
    co_await Seconds(kParticleLinger);
    if (newModeParticle) newModeParticle->SetActive(false);
}

void MorphPulse::PlayMorphAnim() {
    isThrobbing_ = true;
    // Taken before the first swell, because each step scales from it and `StopMorphAnim` restores
    // it.
    normalScale_ = Owner().LocalScale();
    SetFlashing(true);
    const auto swell = [this](float v) {
        Owner().SetLocalScale(normalScale_ * glm::mix(1.0f, kPeakScale, v));
        Owner().Get<MorphController>()->morphRenderer->SetBlendShapeWeight(MorphController::kMuscleShape,
                                                                           v * kPeakMuscle);
    };
    // One swell and return takes 0.4 s, so the 1.6 s hold four of them and end near normal size.
    throb_ = Tween::Value(*this, 0, 1, kHalfPeriod, swell)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void MorphPulse::StopMorphAnim() {
    // Both the routine and `OnDestroy` come here. The flag lets the muscle be granted once per
    // throb, and not at all if the component goes before the throb has begun.
    if (!std::exchange(isThrobbing_, false)) return;
    // Killed before the scale is restored, or another step could overwrite it.
    throb_.Kill();
    SetFlashing(false);
    Owner().SetLocalScale(normalScale_);
    Vexa::PlayMorphSound();
    GameConstants::isNewGymMode = false;
    GameConstants::IncreaseMorphValue();
    Owner().Get<MorphController>()->SetBlendShapesWeight();
}

void MorphPulse::SetFlashing(bool flashing) {
    Owner().Get<ExpressionsManager>()->angryExp->Parent()->SetActive(!flashing);
    for (Material& material : Owner().Get<MorphController>()->morphRenderer->materials) {
        material.flash = flashing ? 1 : 0;
    }
}

}  // namespace brawn
