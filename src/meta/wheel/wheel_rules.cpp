#include "meta/wheel/wheel_rules.h"

#include "engine/prefs/prefs.h"

namespace brawn::WheelRules {
namespace {

constexpr const char* kLastFreeSpinKey = "PlayTime";
constexpr const char* kLongAgo = "01/01/2000 00:00:00";

}  // namespace

const Prize& PrizeFor(int roll) {
    for (const Prize& prize : kPrizes) {
        roll -= prize.percent;
        if (roll < 0) return prize;
    }
    return kPrizes[0];
}

DateTime LastFreeSpin() {
    const std::optional<DateTime> stored = DateTime::Parse(Prefs::GetString(kLastFreeSpinKey));
    return stored ? *stored : *DateTime::Parse(kLongAgo);
}

void SetLastFreeSpin(DateTime time) {
    Prefs::SetString(kLastFreeSpinKey, time.ToString());
}

double SecondsToWait() {
    return LastFreeSpin() + kWaitSeconds - Clock::Now();
}

}  // namespace brawn::WheelRules
