#pragma once

namespace brawn {

class GameObject;

/// Adds the town's activity spots and their props to `world`, whose local coordinates are the world's.
void AddTownActivities(GameObject& world);

}  // namespace brawn
