#pragma once

// Sculpting with signed distances: negative inside a solid, positive outside.

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace brawn::art::sdf {

using Distance = std::function<float(Vec3)>;

/// The union of two solids, with a fillet about `blend` wide where they meet.
inline float SmoothMin(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}
/// What two solids have in common, with the edge rounded.
inline float SmoothMax(float a, float b, float blend) {
    return -SmoothMin(-a, -b, blend);
}

Distance Ellipsoid(Vec3 center, Vec3 radii, Vec3 euler = Vec3{0});
/// Two spheres and the taper between them.
Distance Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius);
/// A taper along the curve that leaves `from` toward `via` and ends at `to`.
Distance Horn(Vec3 from, float fromRadius, Vec3 via, Vec3 to, float toRadius);
Distance RoundBox(Vec3 center, Vec3 halfSize, float rounding);
/// Everything behind the plane.
Distance HalfSpace(Vec3 point, Vec3 outward);
/// The +x half of `solid` on both sides.
Distance Mirrored(Distance solid);

/// A solid built up like clay, one lump or cut after another.
class Clay {
public:
    Clay& Add(Distance lump, float blend = 0);
    Clay& Carve(Distance hollow, float blend = 0);
    float operator()(Vec3 point) const;

private:
    struct Step {
        Distance shape;
        float blend;
        bool carves;
    };
    std::vector<Step> steps_;
};

/// The outward direction, ignoring detail finer than `reach`.
Vec3 Normal(const Distance& solid, Vec3 point, float reach = 0.002f);
/// The place on the surface that is reached by going straight toward it.
Vec3 Project(const Distance& solid, Vec3 point);
/// Where a ray from outside first meets the surface, or passes closest to it within `length`.
Vec3 Trace(const Distance& solid, Vec3 from, Vec3 direction, float length = 1);

}  // namespace brawn::art::sdf
