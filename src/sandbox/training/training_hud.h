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

    void Show(const TapModel& taps, bool hasComboBonus);
    /// A note that climbs with the combo, or a wheeze if the tap moved nothing.
    void AnswerTap(const TapModel& taps);
    /// Spreads a ring from under the finger.
    void MarkTouch(const PointerEvent& touch);
};

}  // namespace brawn
