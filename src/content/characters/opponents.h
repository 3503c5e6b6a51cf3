#pragma once

#include <vector>

#include "framework/config/character_info.h"

namespace brawn {

/// In the order in which they are fought. The last is the league's champion, and where the league has two
/// tiers the fifth guards the upper one.
std::vector<CharacterInfo> LeagueOpponents(Leagues league);
/// The heavyweights, weakest first.
std::vector<CharacterInfo> HeavyBosses();
/// The regulars of the arm-wrestling table, weakest first.
std::vector<CharacterInfo> ArmWrestlers();

}  // namespace brawn
