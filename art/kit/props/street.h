#pragma once

// Street furniture. Whatever stands in a walker's way is solid.

#include "art/kit/props/paints.h"
#include "art/kit/shapes.h"

namespace brawn::art {

/// Lays a prop that runs along x, made to length, between two points: `Between(a, b, PicketFence)`.
Shape Between(Vec3 from, Vec3 to, const std::function<Shape(float)>& make);

/// These three run along x; their solids are tall enough that nothing gets over.
Shape PicketFence(float length);
Shape RailFence(float length);
Shape BrickWall(float length);

/// 12 tall; bunting hangs well from `kLampHook`.
Shape StreetLamp(Color color = kNavy);
inline constexpr float kLampHook = 9.6f;
Shape ParkBench(Color slats = kWood);
Shape Bin(Color color = kTeal);
Shape Hydrant();
Shape Bunting(Vec3 from, Vec3 to);
/// A lettered board, centred and as wide as its text needs.
Shape Signboard(std::string_view text, float letterHeight, Color board, Color letters = kWhite);
/// The same on two posts.
Shape Signpost(std::string_view text, Color board);
Shape Parasol(Color color);
Shape Crate(float size = 3);
Shape Barrel(Color color = kWood);
/// 13 long, driving toward +x.
Shape Car(Color color);

}  // namespace brawn::art
