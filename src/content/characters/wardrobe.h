#pragma once

#include "content/characters/character_look.h"

namespace brawn {

class GameObject;

/// Gives a character that was built with `look` a `PropsManager` that holds the catalogue.
void AddWardrobe(GameObject& character, const CharacterLook& look);

}  // namespace brawn
