#pragma once

namespace brawn {

class GameObject;

/// Adds the pairs who box, slap and trade punches, and the swirl in the portal. `world` has the world's own
/// coordinates.
void AddTownLife(GameObject& world);

}  // namespace brawn
