#pragma once

#include "art/kit/shapes.h"

namespace brawn::art {

/// The sand, its rope and its markings, lying on y 0: the player's half blue at -x, the boss's red at +x.
Shape SumoRing(Color sand);
/// A tall cloth with a crest, hanging 11 down from the origin and facing -z.
Shape Banner(Color cloth, Color crest);
/// A big drum on its stand, with a skin toward -z.
Shape BigDrum();

}  // namespace brawn::art
