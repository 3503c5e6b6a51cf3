#pragma once

#include "art/kit/shapes.h"

namespace brawn::art {

/// A flat spectator from the waist up, about 3.5 tall and facing -z: some 30 triangles, so that a stand can
/// hold hundreds. `gloom` of 0..1 sinks the colours into `air`.
Shape Spectator(int seed, Color air, float gloom);

}  // namespace brawn::art
