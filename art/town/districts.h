#pragma once

// The parts of the town. The follow camera looks along +x from above the player's shoulder, so whatever is
// tall stands beyond the fence, or is a landmark or a tall prop, which duck out of the way.

#include "art/kit/tall_props.h"
#include "content/stages/town_plan.h"

namespace brawn::art {

/// The yaw that turns a prop's front to the follow camera.
inline constexpr float kToCamera = 90;

/// A piece that is kept out of the baked scenery, so that the game can shrink it about `place`.
struct Landmark {
    /// `town::kTallNode` or `town::kOverheadNode`.
    const char* kind;
    Shape shape;
    Vec3 place;
};
using Landmarks = std::vector<Landmark>;

/// The lawn, both avenues, the paths between them, and what lines them.
void AddStreets(Scenery& scenery, TallProps& tall, Landmarks& landmarks);
/// Where the player starts, under the arch.
void AddStartPlaza(Scenery& scenery, TallProps& tall, Landmarks& landmarks);
void AddFountainSquare(Scenery& scenery, Landmarks& landmarks);
/// The park, the market and the pockets between the plots.
void AddGardens(Scenery& scenery, Landmarks& landmarks);
void AddFarm(Scenery& scenery);
/// Round the town and its two patches.
void AddFences(Scenery& scenery);
/// Everything that is seen over the fence.
void AddOutskirts(Scenery& scenery);

/// A tree in a ring of stones. Its crown ducks for the camera.
void PlantTree(Scenery& scenery, Landmarks& landmarks, const Shape& tree, Vec2 place);
/// A bunch on strings, tied at the origin.
Shape Balloons(int seed);

}  // namespace brawn::art
