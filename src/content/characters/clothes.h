#pragma once

// The models behind a `CharacterLook`.

#include <memory>
#include <string>

#include "content/characters/character_look.h"
#include "engine/scene/template.h"

namespace brawn {

struct Mesh;

std::string BodyFile(BodyType body);

/// The body and the pieces of its kit as one mesh, so that one renderer bends, grows and flashes it all.
std::shared_ptr<const Mesh> DressedBody(BodyType body, KitStyle style);

/// Both are built about the middle of the cranium, and are empty where there is nothing to wear.
Template HeadGearModel(HeadGear gear, HairStyle over);
Template DetailModel(FaceDetail detail);

/// Tall hair is flattened by head gear that covers it.
bool IsTall(HairStyle hair);
bool CoversHair(HeadGear gear);

}  // namespace brawn
