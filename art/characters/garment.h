#pragma once

#include "art/characters/figure.h"
#include "art/kit/sdf.h"

namespace brawn::art {

/// The part of the body that lies inside all of these solids. Each is cut along separately, so corners stay
/// sharp.
using Region = std::vector<sdf::Distance>;

struct Garment {
    Region region;
    BodySlot slot;
    /// How far it stands off the lanky (x) and the huge (y) body.
    std::function<Vec2(Vec3)> thickness;
    /// Parts of it that take the trim's colour.
    std::vector<Region> trims;
};

// Bounds for a `Region`, and a thickness.

inline sdf::Distance Below(float y) {
    return sdf::HalfSpace({0, y, 0}, kUp);
}
inline sdf::Distance Above(float y) {
    return sdf::HalfSpace({0, y, 0}, -kUp);
}
inline sdf::Distance Within(float x) {
    return sdf::HalfSpace({x, 0, 0}, kRight);
}
/// Outside an oval hole that goes through from front to back.
inline sdf::Distance Around(Vec2 center, Vec2 radii) {
    return [=](Vec3 point) { return (1 - glm::length((Vec2{point} - center) / radii)) * radii.x; };
}
inline auto Even(float thickness) {
    return [=](Vec3) { return Vec2{thickness}; };
}

/// Cuts the garment out of the bare skin along clean hems and gives it thickness.
void Wear(Figure& figure, const Garment& garment);

}  // namespace brawn::art
