/*
 * Shows the state of a TapModel on two bars and answers touches with sound and movement. Nothing
 * is remembered between calls, so TrainingMode can call Show on every frame after stepping the
 * model. AnswerTap must come after the model has taken the tap, since its answer depends on the
 * result, while MarkTouch follows the press alone.
 */
#include "sandbox/training/training_hud.h"

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/widgets.h"
#include "sandbox/training/tap_model.h"

namespace brawn {
namespace {

constexpr int kHighestNote = 5;
constexpr float kTiringFill = 0.5f;
constexpr float kWarningFill = 0.25f;
constexpr float kJoltSeconds = 0.22f;

// Both limits are strict: a fill of 0.5 already has the coin colour, and 0.25 already has the
// danger colour.
Color StaminaColor(float fill) {
    if (fill > kTiringFill) return palette::kGo;
    return fill > kWarningFill ? palette::kCoin : palette::kDanger;
}

}  // namespace

void TrainingHud::Show(const TapModel& taps, bool hasComboBonus) {
    staminaBar.fill->SetFillAmount(taps.StaminaFill());
    staminaBar.fill->color = StaminaColor(taps.StaminaFill());
    const bool isSpent = !taps.IsWorking() && taps.StaminaFill() <= kWarningFill;
    staminaBar.label->text = isSpent ? "Out of breath!" : "Stamina";

    comboBar->SetActive(taps.ComboFill() > 0);
    comboBar.fill->SetFillAmount(taps.ComboFill());
    comboBar.fill->color = hasComboBonus ? palette::kCoin : palette::kOrange;
    comboBar.label->text = hasComboBonus ? "Combo +25%" : "Combo";
}

void TrainingHud::AnswerTap(const TapModel& taps) {
    if (!taps.IsWorking()) {
        Vexa::PlaySound({"sounds/wheeze.wav"});
        Tween::Shake(staminaBar, {14, 0, 0}, kJoltSeconds);
        return;
    }
    // Rounds down: half a combo is 2.5, so note 2, and note 5 needs a full combo.
    const int note = static_cast<int>(taps.ComboFill() * kHighestNote);
    Vexa::PlaySound({"sounds/effort_" + std::to_string(note) + ".wav"});
    Tween::PunchScale(staminaBar.icon->Owner(), 0.25f, kJoltSeconds);
    Tween::PunchScale(comboBar.icon->Owner(), 0.4f, kJoltSeconds);
}

void TrainingHud::MarkTouch(const PointerEvent& touch) {
    constexpr float kSize = 300;
    constexpr float kSeconds = 0.35f;
    Image& ring = kit::Picture(Owner(), kit::Sized(kSize, kSize), kit::ShapeSprite("ring"));
    ring.Owner().SetLocalPosition({ScreenToLocal(Owner(), touch.position), 0});
    // `ring` is itself a reference, so this captures the Image and not a local, and the tween can
    // still call it after the method has returned.
    const auto spread = [&ring](float t) {
        ring.Owner().SetLocalScale(glm::mix(0.3f, 1.0f, t));
        ring.color = WithAlpha(kWhite, 0.9f * (1 - t));
    };
    spread(0);
    Tween::Value(ring, 0, 1, kSeconds, spread).SetEase(Ease::OutQuad);
    Destroy(ring.Owner(), kSeconds);
}

}  // namespace brawn
