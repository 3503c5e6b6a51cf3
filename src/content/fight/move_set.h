#pragma once

#include "framework/fight/move_info.h"

namespace brawn {

/// The moves that every fighter shares.
MoveSet FighterMoves();

}  // namespace brawn
