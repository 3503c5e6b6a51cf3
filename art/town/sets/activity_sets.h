#pragma once

#include "art/kit/tall_props.h"

namespace brawn::art {

/// Furnishes every activity plot of the town plan, floor included. What moves is in models/town_props.glb.
void AddActivitySets(Scenery& scenery, TallProps& tall);

}  // namespace brawn::art
