#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// The needle that swings over the win screen's dial. The zone under it is what a video multiplies the
/// reward by.
class SummaryMeter final : public Component {
public:
    /// Degrees from upright.
    static constexpr float kReach = 98;
    static constexpr float kSweepSeconds = 2.2f;

    /// 5 near upright, then 3, and 2 toward either end. ui/multiplier_dial.svg is drawn to these zones.
    static int MultiplierAt(float degrees);

    Ref<GameObject> Handle;
    /// Shows the pending reward, multiplied.
    Ref<Text> multiplerText;
    int multiplierValue = 2;

    /// From the end that the needle is due to leave. A video that fails or is skipped calls this.
    void StartMovement();
    /// The needle and the multiplier stay where they are.
    void StopMovement();
    /// Multiplies the pending reward.
    void GetRewardMultiplyer();

    void OnEnable() override;
    void OnDisable() override;

private:
    void PointAt(float degrees);

    float minValue = -kReach;
    float maxValue = kReach;
    Tween HandMovement;
};

/// The dial and its needle, 640 x 400. The caller gives it its `multiplerText`.
SummaryMeter& AddSummaryMeter(GameObject& parent, const kit::Place& place);

}  // namespace brawn
