#pragma once

namespace brawn {

class GameObject;

/// Gives every node named "Solid" below `scenery` a box collider, or an upright round one if it is a post.
/// The art marks what blocks the way with such nodes, each a unit box under its own transform, so scenery and
/// collision cannot drift apart.
void AddSolids(GameObject& scenery);

}  // namespace brawn
