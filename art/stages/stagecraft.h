#pragma once

// What the fight stages have in common.

#include "art/kit/shapes.h"

namespace brawn::art {

/// A glowing wall that stands on y 0 and faces -z.
Shape Panel(Vec2 size, Color bottom, Color top);
/// Wedges of two colours about the origin, fading to `rim`.
Shape Rays(float radius, int count, Color even, Color odd, Color rim);
/// Stands a decal up to face -z, in its own colours whatever the light.
Shape Painting(const Shape& decal);
/// In -1..1, and always the same for one `index` and `salt`.
float Scatter(int index, int salt);
/// Adds a node to baked scenery that shows `shape` just as it is painted.
void AddUnlit(Model& baked, const char* name, Shape shape);

}  // namespace brawn::art
