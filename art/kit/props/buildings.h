#pragma once

// A building's front wall stands on z 0, and the rest of it lies behind, toward +z.

#include "art/kit/props/paints.h"
#include "art/kit/shapes.h"

namespace brawn::art {

inline constexpr float kBuildingDepth = 14;

/// The seed picks colours, roof and trimmings. The eaves of one storey are 10 high; each more adds 7.
Shape House(int seed, float width = 20, int storeys = 1);
/// With a striped awning, and its name over it.
Shape Shop(std::string_view name, Color color, float width = 22, int storeys = 1);

/// These are centred in x, stand on y 0 and go on a wall at z 0.
Shape Window(Vec2 size, Color frame = kWhite);
Shape Door(Color color);
/// Hangs down and out from the origin.
Shape Awning(float width, Color color);

}  // namespace brawn::art
