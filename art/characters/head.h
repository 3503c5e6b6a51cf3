#pragma once

// Everything here is modelled about the middle of the cranium, which is the same on every body so that all
// hair and head gear fit all heads.

#include "art/kit/sdf.h"
#include "content/characters/character_look.h"
#include "engine/assets/model.h"

namespace brawn::art {

/// In the model's space.
constexpr Vec3 CraniumCenter(BodyType type) {
    return {0, type == BodyType::Fighter ? 1.695f : 1.675f, 0.012f};
}
inline constexpr Vec3 kCraniumRadii{0.165f, 0.17f, 0.17f};

/// The head without nose and ears: what a face is drawn on and a beard grows from.
sdf::Distance Skull(BodyType type);

Mesh HeadMesh(BodyType type);
Mesh HairMesh(HairStyle style, BodyType type);
/// What is left to see of tall hair under a hat.
Mesh FlatHairMesh();

}  // namespace brawn::art
