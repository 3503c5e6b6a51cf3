#pragma once

// Shapes on the ground, seen from above: what stands where, and how far apart two things stand.

#include <vector>

#include "engine/core/math.h"

namespace brawn {

/// A convex piece of ground: its corners in order round it, and a skin that rounds them. A round thing is a
/// single corner with a skin.
struct GroundOutline {
    std::vector<Vec2> corners;
    float radius = 0;

    Vec2 Middle() const;
};

/// Where two outlines' skins come nearest, and the gap between them there: 0 where they overlap.
struct Nearest {
    float gap;
    Vec2 onA, onB;
};
Nearest NearestPoints(const GroundOutline& a, const GroundOutline& b);
inline float Gap(const GroundOutline& a, const GroundOutline& b) {
    return NearestPoints(a, b).gap;
}

/// The smallest convex outline round the points, anticlockwise, without a skin.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// The outline grown by `by` all round, with its skin, as corners anticlockwise.
std::vector<Vec2> Grown(const GroundOutline& outline, float by = 0);

/// What of the convex `shape` lies inside the convex `within`, both anticlockwise.
std::vector<Vec2> Clipped(std::vector<Vec2> shape, const std::vector<Vec2>& within);

}  // namespace brawn
