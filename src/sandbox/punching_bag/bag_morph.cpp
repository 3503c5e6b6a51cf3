/*
 * Plays the change in the player's body after a good set: he crouches, flashes with pumped muscle,
 * and springs back to the shape that the stored morph value gives. `Flash` awaits these stages one
 * after another, and they share `normalScale` and `morphTween`. `GrowAtOnce` runs beside it on a
 * delay of its own, and is the one that raises the stored value.
 */
#include "engine/render/mesh_renderer.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/morph_controller.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "sandbox/punching_bag/punching_bag_mode.h"

namespace brawn {
namespace {

/// How much smaller he is at the bottom of the crouch.
constexpr float kCrouchDepth = 1.0f / 8;
constexpr float kPumpedMuscle = 200;
constexpr float kGlowSeconds = 1.5f;

float StoredMorph() {
    return static_cast<float>(GameConstants::GetIntPref(integerPref::MorphValue));
}

}  // namespace

void PunchingBagMode::PlayNewParticle(float time) {
    // One flash at a time: `Flash` takes the scale that it finds as the normal one, so a second
    // one begun in mid-crouch would leave him smaller for good.
    if (temp && !morphRoutine) morphRoutine = StartCoroutine(Flash(time));
}

void PunchingBagMode::SetNewModeParticle(float time) {
    if (temp) StartCoroutine(GrowAtOnce(time));
}

Routine PunchingBagMode::Flash(float time) {
    co_await Seconds(time);
    normalScale = temp->LocalScale();
    co_await ScaleDownPlayer(kCrouchSeconds);
    co_await PlayMorphAnim(kHalfFlashSeconds);
    co_await StopMorphAnim(kSpringSeconds);
}

Routine PunchingBagMode::ScaleDownPlayer(float time) {
    ShowFaces(false);
    for (Material& material : temp->Get<MorphController>()->morphRenderer->materials)
        material.flashColor = kBlack;
    SetFlash(1);
    morphTween = Tween::Value(*this, 0, 1, time, [this](float v) { Crouch(v); }).SetEase(Ease::InOutExpo);
    co_await Seconds(time);
    // The tween and the wait are timed apart, so what may be left of the tween is stopped before
    // the next stage drives the same values.
    morphTween.Kill();
}

// Each pass is half a flash. The two ends are swapped after it, so that the next pass runs back
// the other way; an even number of passes leaves them in the order in which they began.
Routine PunchingBagMode::PlayMorphAnim(float time) {
    morphCounter = 0;
    while (morphCounter < kHalfFlashes) {
        morphTween = Tween::Value(*this, minTransitionValue, maxTransitionValue, time, [this](float v) {
                         SetFlash(v);
                         SetMuscle(kPumpedMuscle * v);
                     }).SetEase(Ease::InOutExpo);
        co_await Seconds(time);
        ++morphCounter;
        std::swap(minTransitionValue, maxTransitionValue);
    }
    morphTween.Kill();
}

// Crouch and flash go out with `v` while the muscle comes in with 1 - `v`: at 0.25, a stored morph
// of 80 gives a weight of 60.
Routine PunchingBagMode::StopMorphAnim(float time) {
    const float morph = StoredMorph();
    morphTween = Tween::Value(*this, 1, 0, time, [this, morph](float v) {
                     Crouch(v);
                     SetFlash(v);
                     SetMuscle((1 - v) * morph);
                 }).SetEase(Ease::InOutBack);
    co_await Seconds(time);
    morphTween.Kill();
    // The easing overshoots on its way, so the ends are set outright.
    Crouch(0);
    SetFlash(0);
    for (Material& material : temp->Get<MorphController>()->morphRenderer->materials)
        material.flashColor = kWhite;
    FinishMorph();
}

Routine PunchingBagMode::GrowAtOnce(float time) {
    co_await Seconds(time);
    StartCoroutine(GlowFor(kGlowSeconds));
    GameConstants::isNewGymMode = false;
    GameConstants::IncreaseMorphValue();
    temp->Get<MorphController>()->SetBlendShapesWeight();
}

void PunchingBagMode::Crouch(float v) {
    // At 1 he has 7/8 of his normal size, at 0 all of it. An easing that overshoots to -0.1 makes
    // him 1.0125 times as large for a moment.
    temp->SetLocalScale(normalScale * (1 - kCrouchDepth * v));
}

void PunchingBagMode::SetFlash(float v) {
    for (Material& material : temp->Get<MorphController>()->morphRenderer->materials) material.flash = v;
}

void PunchingBagMode::SetMuscle(float weight) {
    temp->Get<MorphController>()->morphRenderer->SetBlendShapeWeight(MorphController::kMuscleShape, weight);
}

void PunchingBagMode::ShowFaces(bool shown) {
    // Switching the parent leaves the angry face's own flag to `SetFacialExpressions`, which goes
    // on setting it during the flash.
    temp->Get<ExpressionsManager>()->angryExp->Parent()->SetActive(shown);
}

void PunchingBagMode::FinishMorph() {
    ShowFaces(true);
    Vexa::PlayMorphSound();
    GameConstants::isNewGymMode = false;
    temp->Get<MorphController>()->SetBlendShapesWeight();
}

// The glow is a loop, and would otherwise be seen for the rest of the session.
Routine PunchingBagMode::GlowFor(float seconds) {
    newModeParticle->SetActive(true);
    co_await Seconds(seconds);
    newModeParticle->SetActive(false);
}

}  // namespace brawn
