#pragma once

#include "framework/config/stage_options.h"

namespace brawn {

inline constexpr float kSumoRingRadius = 11;
/// How far a sumo ring stands above the ground that its model is built on.
inline constexpr float kSumoRingHeight = 2.4f;

/// In each, the ring lies on y 0 about the origin, where the first child is. Seen from -z, the player's blue
/// half is on the left and the boss's red one on the right.
std::vector<StageOptions> SumoStages();

// The twerk duel's clubs. Their floors are at y 0 and clear for 7 about the origin.

StageOptions DiscoStage();
StageOptions PoolPartyStage();

}  // namespace brawn
