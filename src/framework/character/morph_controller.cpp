/*
 * Sets the muscle blend shape from the stored value, and plays a short pump by overshooting both
 * weight and scale before a coroutine puts them back.
 */
#include "framework/character/morph_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr float kNormalScale = 4;
constexpr float kPumpedScale = 1.03f * kNormalScale;
constexpr float kPumpWeight = 100;
constexpr float kPumpSeconds = 0.2f;
constexpr float kSettleSeconds = 0.01f;

}  // namespace

void MorphController::SetBlendShapesWeight() {
    Swell(0);
}

void MorphController::Swell(float extra) {
    const auto earned = static_cast<float>(GameConstants::GetIntPref(integerPref::MorphValue));
    // A negative `extra` can take the weight down to 0 but no further.
    morphRenderer->SetBlendShapeWeight(kMuscleShape, std::max(earned + extra, 0.0f));
}

void MorphController::UpdateMuscles() {
    // Nothing would let the air out of a hidden model again.
    if (!Owner().IsActiveInHierarchy()) return SetBlendShapesWeight();
    Owner().SetLocalScale(kPumpedScale);
    Swell(kPumpWeight);
    StartCoroutine(SetWeight());
}

// The weight settles first and the scale a hundredth of a second later, from 4.12 back to 4.
Routine MorphController::SetWeight() {
    co_await RealSeconds(kPumpSeconds);
    SetBlendShapesWeight();
    co_await RealSeconds(kSettleSeconds);
    Owner().SetLocalScale(kNormalScale);
}

}  // namespace brawn
