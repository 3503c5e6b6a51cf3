#pragma once

#include "engine/core/math.h"

namespace brawn {

/// Where the hub puts the root of each map, and the player on either.
inline constexpr Vec3 kTownOrigin{79, 3.2f, 60};
inline constexpr Vec3 kBeachOrigin{41.4f, 3.7f, 46};
inline constexpr Vec3 kPlayerStart{0, 0.42f, 48};

/// The height of the ground that is seen.
inline constexpr float kGroundHeight = 0.4f;
/// The top of the collider that carries the player, whose capsule reaches a little below the soles.
inline constexpr float kFloorHeight = kGroundHeight - 0.29f;

/// Across the widest fighter's body, and up to his shoulders: a gap between two things narrower than this is
/// closed, so that he slides past rather than wedging himself in.
inline constexpr float kFighterWidth = 4;
inline constexpr float kFighterHeight = 2;

}  // namespace brawn
