#pragma once

#include "art/characters/figure.h"

namespace brawn::art {

/// Only what that style adds to the plain kit. It is cut from the `bare` body, so it bends and grows with it.
Figure KitPieces(const Figure& bare, BodyType type, KitStyle style);

}  // namespace brawn::art
