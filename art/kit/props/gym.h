#pragma once

// Training gear. Bars run along x.

#include "art/kit/props/paints.h"
#include "art/kit/shapes.h"

namespace brawn::art {

// These are centred on their grip or hole, ready to be held.

/// Lying flat.
Shape WeightPlate(float radius, Color color);
/// 9 long, with one to four plates at each end.
Shape Barbell(int plates = 2);
/// How high the bar of a barbell on the floor is.
inline constexpr float kBarbellRadius = 1.35f;
Shape Dumbbell(Color color = kDanger);
inline constexpr float kDumbbellRadius = 0.62f;
/// Hangs 6.5 down from the origin.
Shape PunchingBag(Color color = kDanger);

// These stand on the ground, and the large ones are solid.

Shape Kettlebell(Color color);
Shape PlateStack(int count);
Shape DumbbellRack();
/// Holds a bar at `kSquatRackHook`. Only its posts are solid.
Shape SquatRack(Color color = kDanger);
inline constexpr Vec3 kSquatRackHook{0, 5.6f, -0.6f};
/// Along z, with hooks for a bar at `kBenchHook`.
Shape WeightBench(Color pad = kDanger);
inline constexpr Vec3 kBenchHook{0, 4.6f, 2.2f};
Shape PullUpBar(Color color = kPlayer);
/// A gallows for a bag, which hangs from `kBagHook`.
Shape BagStand(Color color = kNavy);
inline constexpr Vec3 kBagHook{0, 9.2f, 0};
Shape Tyre(float radius = 1.8f, Color color = kRubber);
Shape TyreStack(int count);
Shape TrafficCone();
Shape GymBall(Color color, float radius = 1.4f);
Shape WaterBottle(Color color = kPlayer);
Shape Boombox();

}  // namespace brawn::art
