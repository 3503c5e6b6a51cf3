#pragma once

#include "content/characters/character_look.h"

namespace brawn {

class GameObject;

inline constexpr float kCharacterScale = 4;

/// Makes `object` a character standing on its origin, at `kCharacterScale`, outlined and with a blob shadow.
/// It gets an `ExpressionsManager`, and below it the bones, the skinned "Body", and under the bone "Head":
/// "Face", "Expressions", "Hair", "FlatHair" and the sockets "HeadGear" and "Detail", all in the middle of
/// the cranium (a ball of radius 0.17). The animator is the caller's to add.
void BuildCharacter(GameObject& object, const CharacterLook& look);

/// Gives a townsperson a body that the player cannot walk through.
void AddBulk(GameObject& character);

/// Changes the colours, clothes, hair and muscle of a built character. The body type stays.
void ApplyLook(GameObject& character, const CharacterLook& look);

}  // namespace brawn
