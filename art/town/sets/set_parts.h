#pragma once

// What the sets share. Each is made as the follow camera sees it, with x to the right and z ahead. Whatever
// would hide somebody who walks behind it goes among the `TallProps`.

#include "art/kit/props/ground.h"
#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/kit/tall_props.h"
#include "content/stages/town_plan.h"

namespace brawn::art::sets {

/// The yaw that turns a prop's front to the camera.
inline constexpr float kToCamera = 90;

/// Moves a set to its place in the town, facing the camera.
Shape Placed(const Shape& set, Vec3 place);
Shape Placed(const Shape& set, const town::Plot& plot);
/// The same, on the ground below `place`.
Shape PlacedBelow(const Shape& set, Vec3 place);
/// A plot's size as (across, ahead), less a verge.
Vec2 FloorSize(const town::Plot& plot);

/// A painted edge for a floor of `size`.
Shape Kerb(Vec2 size, Color color);
/// A low, solid wall with a name painted on it, `nameShift` to the right of its middle.
Shape NameWall(std::string_view name, float width, Color color, float letterHeight = 1.35f,
               float nameShift = 0);
/// A lettered board on two poles, with its centre `height` up.
Shape HighSign(std::string_view name, float height, Color color, float letterHeight = 1.4f);
/// A pennant on a solid pole.
Shape Flag(Color color, float height = 9);
Shape PottedBush(int seed, Color pot);
Shape Speaker(Color trim);
Shape Stool(Color seat);
/// A row of lit bulbs.
Shape Bulbs(Vec3 from, Vec3 to, int count);
/// A disc on a wall, facing -z.
Shape Roundel(float radius, Color color, int sides = 14);

void AddTrainingSets(Scenery& scenery, TallProps& tall);
void AddDuelSets(Scenery& scenery, TallProps& tall);
void AddFairgroundSets(Scenery& scenery, TallProps& tall);
void AddLeisureSets(Scenery& scenery, TallProps& tall);

}  // namespace brawn::art::sets
