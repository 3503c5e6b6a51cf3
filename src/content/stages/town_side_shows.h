#pragma once

namespace brawn {

class GameObject;

/// Brings the "Chest", "Hammer" and "Dance" among the `spots` to life, with their marks and cameras.
void AddSideShows(GameObject& props, GameObject& spots);

}  // namespace brawn
