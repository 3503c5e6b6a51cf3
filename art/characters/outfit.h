#pragma once

#include "art/characters/figure.h"

namespace brawn::art {

/// Puts the sports kit of that body type on a bare figure.
void Dress(Figure& figure, BodyType type);

}  // namespace brawn::art
