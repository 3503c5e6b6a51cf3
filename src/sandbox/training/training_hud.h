#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class TapModel;
struct PointerEvent;

/// Shows a `TapModel`, and answers each tap.
class TrainingHud final : public Component {
public:
    kit::MeterParts staminaBar;
    kit::MeterParts comboBar;
    kit::MeterParts autoTapTimer;

    void Show(const TapModel& taps, bool hasComboBonus);
    /// A note that climbs with the combo, or a wheeze if the tap moved nothing.
    void AnswerTap(const TapModel& taps);
    /// Spreads a ring from under the finger.
    void MarkTouch(const PointerEvent& touch);
    /// Of real time.
    void StartCountdown(float seconds);

private:
    double countdownEnd_ = 0;
    float countdownSeconds_ = 1;
};

}  // namespace brawn
