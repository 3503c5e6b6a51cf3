#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace brawn::playtest {

/// A way over the ground for the upright `walker`, as (x, z) points a unit apart, to `goal` or as near to it
/// as can be reached. It goes round everything solid and, where it can, round every trigger but `allowed`.
std::vector<Vec2> FindRoute(const Collider& walker, Vec2 goal, const Collider* allowed);

}  // namespace brawn::playtest
