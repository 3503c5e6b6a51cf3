#pragma once

#include <array>

/// A week of rising gifts, one for each calendar day on which the player comes. A missed day costs nothing,
/// and after the seventh the week begins again.
namespace brawn::DailyRewards {

inline constexpr std::array kCoins{200, 350, 500, 750, 1000, 1500, 3000};
inline constexpr int kDays = kCoins.size();

/// Only on a later day than the last claim's, so setting the clock back gives nothing at once. A claim dated
/// after today counts as today's.
bool IsDue();
/// 0 while a gift is due.
double SecondsUntilDue();
/// The gift that comes next, from 0.
int NextDay();
/// How many of the week's gifts to show as taken. A finished week stays whole until the next is due.
int DaysTaken();

/// Pays today's gift. False, with nothing done, unless it is due.
bool Claim();
/// Pays the next gift, whatever the date.
void GrantNextDay();

}  // namespace brawn::DailyRewards
