#include "sandbox/training/tap_model.h"

#include <algorithm>

namespace brawn {
namespace {

constexpr float kTapCost = 0.9f;
constexpr float kTapSeconds = 1;
constexpr float kRefillSeconds = 3;
/// One more than the auto-tap lasts, so that it is at full effort to its end.
constexpr float kAutoEffortSeconds = 21;
/// The combo holds until a tap's effort has fallen to this.
constexpr float kComboHoldsAbove = 0.5f;
/// Left idle, he sobs from the first to the second, and then pulls himself together for a while.
constexpr float kCriesAfter = 4;
constexpr float kCriesUntil = 7;

}  // namespace

void TapModel::SetStamina(int points) {
    maxGaugePoints_ = static_cast<float>(points);
}

void TapModel::Tap() {
    speedTimer_ = IsExhausted() ? 0 : kTapSeconds;
    currentGaugePoints_ -= kTapCost;
    combo_.Hit();
}

void TapModel::StartAutoTap() {
    Refill();
    speedTimer_ = kAutoEffortSeconds;
}

void TapModel::Step(float seconds) {
    cryingTimer_ = cryingTimer_ <= kCriesUntil && !IsWorking() ? cryingTimer_ + seconds : 0;
    if (IsWorking()) speedTimer_ -= seconds;

    const bool isAutomatic = speedTimer_ > kTapSeconds;
    const float perSecond = maxGaugePoints_ / (isAutomatic ? -kAutoEffortSeconds : kRefillSeconds);
    currentGaugePoints_ = std::clamp(currentGaugePoints_ + perSecond * seconds, 0.0f, maxGaugePoints_);

    if (isAutomatic || speedTimer_ < kComboHoldsAbove) combo_.Decay(seconds);
}

bool TapModel::IsCrying() const {
    return !IsWorking() && (cryingTimer_ > kCriesAfter || IsExhausted());
}

float TapModel::Effort() const {
    return std::clamp(speedTimer_, 0.0f, 1.0f);
}

}  // namespace brawn
