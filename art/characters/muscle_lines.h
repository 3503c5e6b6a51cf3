#pragma once

#include "art/characters/figure.h"

namespace brawn::art {

/// Draws comic-book pen strokes between the muscles where the figure is bare. They are slivers of skin that
/// have no width on the lanky body and widen with the blend shape, which a vertex colour could not do.
void DrawMuscleLines(Figure& figure, BodyType type);

}  // namespace brawn::art
