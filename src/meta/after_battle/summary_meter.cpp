/*
 * Swings a needle between two ends and turns its angle into the multiplier for the pending reward.
 * A tween feeds each angle to PointAt, which turns the handle and updates the value and the label;
 * when a sweep completes, the ends are swapped and the next one begins. GetRewardMultiplyer uses
 * the value at which the needle last stood.
 */
#include "meta/after_battle/summary_meter.h"

#include "engine/core/saturate.h"
#include "engine/ui/text.h"
#include "framework/profile/game_constants.h"
#include "services/ads/ad_controller.h"

namespace brawn {
namespace {

// Where the zones of 3 and of 2 begin, as 100 sin(angle / 2): 25.4 and 66.7 degrees.
constexpr float kGreen = 22;
constexpr float kYellow = 55;

}  // namespace

int SummaryMeter::MultiplierAt(float degrees) {
    // At 40 degrees, 100 * sin(20) is 34.2, which gives 3; at 98 degrees it is 75.5, which gives
    // 2. The abs makes both sides of upright count alike.
    const float lean = std::abs(100 * std::sin(glm::radians(degrees) / 2));
    return lean >= kYellow ? 2 : lean >= kGreen ? 3 : 5;
}

void SummaryMeter::OnEnable() {
    minValue = -kReach;
    maxValue = kReach;
    StartMovement();
    AdController::noRewardedVideoMethod.Subscribe(*this, &SummaryMeter::StartMovement);
    AdController::cancelRewardedAdMethod.Subscribe(*this, &SummaryMeter::StartMovement);
}

void SummaryMeter::OnDisable() {
    AdController::noRewardedVideoMethod.Unsubscribe(*this);
    AdController::cancelRewardedAdMethod.Unsubscribe(*this);
    StopMovement();
}

void SummaryMeter::StartMovement() {
    // A running sweep is killed first, so that two tweens do not drive the needle at once.
    StopMovement();
    PointAt(minValue);
    HandMovement = Tween::Value(*this, minValue, maxValue, kSweepSeconds, [this](float at) { PointAt(at); })
                       .SetEase(Ease::InOutQuad)
                       .OnComplete([this] {
                           std::swap(minValue, maxValue);
                           StartMovement();
                       });
}

void SummaryMeter::StopMovement() {
    HandMovement.Kill();
}

void SummaryMeter::GetRewardMultiplyer() {
    // The product replaces the pending reward, so a second call would multiply again: 100 at 3
    // becomes 300, then 900.
    GameConstants::currentReward = SaturatingMultiply(GameConstants::currentReward, multiplierValue);
}

void SummaryMeter::PointAt(float degrees) {
    Handle->SetLocalRotation(Euler(0, 0, degrees));
    multiplierValue = MultiplierAt(degrees);
    multiplerText->text = std::to_string(SaturatingMultiply(GameConstants::currentReward, multiplierValue));
}

}  // namespace brawn
