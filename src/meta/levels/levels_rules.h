#pragma once

// The ladder of the levels mode. A level is known by its place, from 0; the profile's `Current_Max_Level` is
// the highest place unlocked, and the player sees place + 1.

#include <array>

namespace brawn::LevelsRules {

inline constexpr int kLevelCount = 20;
/// Cards on a page of the levels screen.
inline constexpr int kLevelsPerRegion = 5;
inline constexpr int kBoxesPerBar = 4;
/// Every fourth level is a boss.
inline constexpr int kBossEvery = 4;
/// How many levels open the other modes.
inline constexpr int kNetworkLevels = 5;
inline constexpr int kChallengeLevels = 10;

enum class CardLook {
    Unlocked,
    /// The level that the profile is at.
    Current,
    /// Locked, and the next to open: a video opens it.
    Video,
    Locked,
};
/// The number of the highest level open with `currentLevel` unlocked: the one that the bar marks and the
/// cards light as the profile's.
int HighestOpen(int currentLevel);
/// The look of the card in place `cardNo` with `currentLevel` unlocked.
CardLook LookOf(int cardNo, int currentLevel);
bool IsLocked(int cardNo, int currentLevel);

/// By the number that the player sees.
bool IsBossLevel(int level);
/// The block of four numbers that holds `current`, which is at least 1.
std::array<int, kBoxesPerBar> BarLevels(int current);

}  // namespace brawn::LevelsRules
