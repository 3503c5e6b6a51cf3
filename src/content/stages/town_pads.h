#pragma once

namespace brawn {

class GameObject;

/// Locks the parts of the town that are bought with coins. `world` must have its activities already.
void AddTownPads(GameObject& world);

}  // namespace brawn
