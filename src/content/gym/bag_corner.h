#pragma once

#include "engine/core/math.h"

namespace brawn {

/// The corner is seen along +z, so its sun comes over the camera's shoulder.
inline constexpr Vec3 kBagCornerSun{0.4f, -0.78f, 0.48f};
/// How high a bag hangs from.
inline constexpr float kBagHookHeight = 9.6f;

}  // namespace brawn
