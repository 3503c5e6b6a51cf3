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

/// Cuts the garment out of the bare skin along clean hems and gives it thickness.
void Wear(Figure& figure, const Garment& garment);

}  // namespace brawn::art
