#pragma once

// The things that get lifted. Each rests on y 0 and is long along x, so that it lies across a back and clear
// of the head.

#include "art/kit/props/gym.h"

namespace brawn::art::loads {

Shape Plates();
Shape MonsterTyre();
Shape Fridge();
Shape Piano();
Shape Car();
Shape Anvil();
Shape Motorbike(Color color);
Shape Tractor();

Shape HayBale();
Shape Pig();
Shape Sheep();
Shape Cow();
Shape Whale(Color color);

/// Centred, with its axle along z.
Shape Wheel(float radius, float width, Color hub);

}  // namespace brawn::art::loads
