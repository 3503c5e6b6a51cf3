#pragma once

// What stands on a beach. The large things are solid.

#include "art/kit/props/paints.h"
#include "art/kit/shapes.h"

namespace brawn::art {

/// Along z.
Shape Towel(Color color);
Shape DeckChair(Color color);
Shape BeachBall();
/// Stuck upright in the sand.
Shape Surfboard(Color color, Color stripe);
/// Lying flat, centred.
Shape SwimRing(Color color);
Shape Cooler(Color color);
Shape BucketAndSpade(Color color);
Shape Sandcastle();
Shape Starfish(Color color);
Shape Seashell(Color color);
Shape Crab();
/// Along x.
Shape RopeFence(float length);
Shape VolleyballNet();

Shape LifeguardTower();
Shape TikiBar();
Shape TikiTorch();
/// Both have their bow toward +z.
Shape RowingBoat(Color color);
Shape SailingBoat(Color sail);
Shape Lighthouse();

}  // namespace brawn::art
