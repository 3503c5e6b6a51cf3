#include "meta/daily_rewards/daily_rewards.h"

#include "engine/core/clock.h"
#include "engine/core/saturate.h"
#include "engine/prefs/prefs.h"
#include "framework/profile/game_constants.h"

namespace brawn::DailyRewards {
namespace {

constexpr const char* kNextDayKey = "DailyRewardNext";
/// The calendar day of the last claim.
constexpr const char* kLastClaimKey = "DailyRewardLastClaim";
constexpr double kSecondsPerDay = 24 * 60 * 60;

}  // namespace

bool IsDue() {
    return !Prefs::HasInt(kLastClaimKey) || Clock::Now().Day() > Prefs::GetInt(kLastClaimKey);
}

double SecondsUntilDue() {
    return IsDue() ? 0 : (Prefs::GetInt(kLastClaimKey) + 1.0) * kSecondsPerDay - Clock::Now().seconds;
}

int NextDay() {
    return GameConstants::GetIndex(kNextDayKey, 0, kDays - 1);
}

int DaysTaken() {
    return NextDay() == 0 && !IsDue() ? kDays : NextDay();
}

bool Claim() {
    if (!IsDue()) return false;
    Prefs::SetInt(kLastClaimKey, Saturate(Clock::Now().Day()));
    GrantNextDay();
    return true;
}

void GrantNextDay() {
    const int day = NextDay();
    GameConstants::UpdateCoins(kCoins[day]);
    Prefs::SetInt(kNextDayKey, (day + 1) % kDays);
}

}  // namespace brawn::DailyRewards
