#pragma once

namespace brawn {

/// The name of the nodes in a map's model that flatten toward the ground for the camera.
inline constexpr const char* kSinkingNode = "Sinking";

}  // namespace brawn
