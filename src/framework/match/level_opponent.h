#pragma once

// The opponents of the levels mode, shared by the level cards and the character selection that follows them.

#include <optional>

#include "framework/config/character_info.h"

namespace brawn::Match {

/// Whom level `level` (from 0) is fought against: the beginners in turn, a little stronger at every level.
/// A copy, and never a boss, whatever the league makes of that beginner. None if there are no beginners.
std::optional<CharacterInfo> LevelOpponent(int level);
/// Makes it player 2, under the computer. Without beginners it does nothing and returns false.
bool SetLevelOpponent(int level);

}  // namespace brawn::Match
