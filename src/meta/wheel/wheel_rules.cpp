/*
 * Draws prizes by their odds, pays them, and keeps the wheel's state in Prefs. KeepPrize stores
 * the drawn prize before the turn, and GivePrize removes it as it pays. A prize still stored at
 * the next start was never paid, and GiveUnfinishedPrize makes up for it.
 */
#include "meta/wheel/wheel_rules.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "framework/profile/game_constants.h"

namespace brawn::WheelRules {
namespace {

constexpr const char* kLastFreeSpinKey = "PlayTime";
// Has to be readable by DateTime::Parse, as LastFreeSpin uses the result without a check.
constexpr const char* kLongAgo = "01/01/2000 00:00:00";
// The kept prize's place in the list, from 1; none while the wheel stands.
constexpr const char* kKeptPrizeKey = "WheelPrize";

std::string Describe(const Prize& prize) {
    switch (prize.type) {
        case RewardType::Coins: return fmt::format("{} coins", prize.coins);
        case RewardType::Retry: return "a free spin";
        case RewardType::Nothing: break;
    }
    return "nothing";
}

}  // namespace

const Prize& PrizeFor(int roll) {
    for (const Prize& prize : kPrizes) {
        // A roll of 45 goes to 15, 5 and then -20, which picks the third prize. The percentages
        // add up to 100, so each roll from 0 to 99 finds one.
        roll -= prize.percent;
        if (roll < 0) return prize;
    }
    return kPrizes[0];
}

void KeepPrize(const Prize& prize) {
    // The third prize is stored as 3, so reordering `kPrizes` changes what a stored number means.
    Prefs::SetInt(kKeptPrizeKey, static_cast<int>(&prize - std::begin(kPrizes)) + 1);
}

void GivePrize(const Prize& prize) {
    Prefs::DeleteKey(kKeptPrizeKey);
    if (prize.type == RewardType::Coins) GameConstants::UpdateCoins(prize.coins);
    if (prize.type == RewardType::Retry) SetLastFreeSpin(Clock::Now() + -kWaitSeconds);
}

void GiveUnfinishedPrize() {
    if (!Prefs::HasInt(kKeptPrizeKey)) return;
    const int kept = Prefs::GetInt(kKeptPrizeKey);
    if (kept < 1 || kept > static_cast<int>(std::size(kPrizes))) {
        Log::Warning("The stored {} is {}, which is no prize; it is dropped", kKeptPrizeKey, kept);
        return Prefs::DeleteKey(kKeptPrizeKey);
    }
    const Prize& prize = kPrizes[kept - 1];
    Log::Warning(
        "The prize wheel was still turning when the game stopped; what it was turning to is given now: {}",
        Describe(prize));
    GivePrize(prize);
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
