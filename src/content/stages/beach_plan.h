#pragma once

// What the beach's art and its stage both need to know. Places are measured from where the player arrives;
// the camera looks along +x, out to sea, and +z is to the left.

#include "engine/core/math.h"

namespace brawn::beach {

/// The ropes, and the depth to which the player may paddle.
inline constexpr float kBack = -10;
inline constexpr float kHalfWidth = 46;
inline constexpr float kPaddleLimit = 60;

struct Place {
    Vec3 position;
    float yaw = 0;
};

inline constexpr Place kPortal{{25, 0, 9}, 90};
inline constexpr Vec3 kPortalMat = kPortal.position - Vec3{3, 0, 0};
/// Each lies on a towel, with the feet the way that the yaw looks.
inline constexpr Place kSunbathers[]{{{19, 0, -8}, -70}, {{22, 0, 31}, -115}};
inline constexpr Place kPoser{{24, 0, -29}, -80};

/// The model has a node "Surf 0", "Surf 1", ... for each line of foam.
inline constexpr int kSurfLines = 3;

}  // namespace brawn::beach
