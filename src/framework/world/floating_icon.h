#pragma once

#include <string>

namespace brawn {

class GameObject;

/// Adds an interface icon, `size` units across, that stands in the world and faces the camera.
GameObject& AddFloatingIcon(GameObject& parent, const std::string& icon, float size);

}  // namespace brawn
