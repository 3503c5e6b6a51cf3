#pragma once

#include "content/characters/character_look.h"
#include "engine/assets/model.h"

namespace brawn::art {

enum class Mood { Neutral, Angry, Cry, Cheer, Intro };

/// Eyes, brows and mouth, in vertex colours, lying on the `Skull` of that body.
Mesh FaceMesh(Mood mood, BodyType type);

}  // namespace brawn::art
