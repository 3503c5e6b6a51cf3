#pragma once

#include "art/characters/figure.h"

namespace brawn::art {

/// What each `KitStyle` adds to the plain kit ("Kit1" on), and the legwear that they share. All are cut from
/// the bare body, so they bend and grow with it.
std::vector<std::pair<std::string, Figure>> KitPieces(BodyType type);

}  // namespace brawn::art
