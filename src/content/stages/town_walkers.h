#pragma once

namespace brawn {

class GameObject;

/// Adds the two who jog about the town. `world` must have its activities and its pads already.
void AddTownWalkers(GameObject& world);

}  // namespace brawn
