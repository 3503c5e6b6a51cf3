#pragma once

#include "framework/config/ai_instructions.h"
#include "framework/config/enums.h"
#include "framework/fight/sim/fight_state.h"

namespace brawn {

struct AIOptions;

/// How the opponents of a league fight, unless they have instructions of their own.
AIInstructionsSet LeagueInstructions(Leagues league);

/// The buttons that the computer holds for `player` in the next step. It has no memory but the state.
/// The first of `instructions` is followed; without any, the defaults are.
std::uint32_t ComputerInputs(const FightState& state, const MoveSet& moves, int player,
                             const AIOptions& options, const std::vector<AIInstructionsSet>& instructions);

}  // namespace brawn
