/*
 * Works out which levels are open, how each card looks and which four numbers the bar shows,
 * without any state of its own.
 */
#include "meta/levels/levels_rules.h"

#include <algorithm>

namespace brawn::LevelsRules {

bool IsLocked(int cardNo, int currentLevel) {
    return currentLevel < cardNo;
}

int HighestOpen(int currentLevel) {
    // Clamped first: a damaged store may hold any number.
    return std::clamp(currentLevel, 0, kLevelCount - 1) + 1;
}

// With 2 unlocked, places 0 and 1 are Unlocked, 2 is Current, 3 is Video and the rest are Locked.
CardLook LookOf(int cardNo, int currentLevel) {
    if (IsLocked(cardNo, currentLevel))
        return cardNo - 1 == currentLevel ? CardLook::Video : CardLook::Locked;
    // The card that the bar marks.
    return cardNo + 1 == HighestOpen(currentLevel) ? CardLook::Current : CardLook::Unlocked;
}

bool IsBossLevel(int level) {
    return level > 0 && level % kBossEvery == 0;
}

std::array<int, kBoxesPerBar> BarLevels(int current) {
    // Rounds up to a multiple of 4 and steps back 3: 6 gives 8, then 5 to 8.
    const int first = (std::clamp(current, 1, kLevelCount) + kBoxesPerBar - 1) / kBoxesPerBar * kBoxesPerBar -
                      kBoxesPerBar + 1;
    return {first, first + 1, first + 2, first + 3};
}

}  // namespace brawn::LevelsRules
