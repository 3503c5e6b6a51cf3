#pragma once

#include "art/characters/figure.h"

namespace brawn::art {

/// Cuts the sports kit out of the skin along clean hems and gives it thickness.
void Dress(Figure& figure, BodyType type);

}  // namespace brawn::art
