#include "meta/daily_rewards/daily_rewards.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/prefs/prefs.h"
#include "framework/profile/game_constants.h"

namespace brawn::DailyRewards {
namespace {

constexpr const char* kNextDayKey = "DailyRewardNext";
/// The calendar day of the last claim.
constexpr const char* kLastClaimKey = "DailyRewardLastClaim";
constexpr double kSecondsPerDay = 24 * 60 * 60;

/// None before the first claim. A claim dated after today, by a clock that was once ahead, counts as made
/// today, as the wheel's wait does, so that putting the clock right never locks the gifts away.
std::optional<std::int64_t> LastClaimDay() {
    if (!Prefs::HasInt(kLastClaimKey)) return std::nullopt;
    const std::int64_t today = Clock::Now().Day();
    if (Prefs::GetInt(kLastClaimKey) > today) {
        Log::Info("The last daily gift was dated day {}, after today; it counts as today's",
                  Prefs::GetInt(kLastClaimKey));
        Prefs::SetInt(kLastClaimKey, Saturate(today));
    }
    return Prefs::GetInt(kLastClaimKey);
}

}  // namespace

bool IsDue() {
    const std::optional<std::int64_t> last = LastClaimDay();
    return !last || Clock::Now().Day() > *last;
}

double SecondsUntilDue() {
    return IsDue() ? 0 : (*LastClaimDay() + 1.0) * kSecondsPerDay - Clock::Now().seconds;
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
