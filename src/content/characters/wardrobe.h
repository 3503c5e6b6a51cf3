#pragma once

#include "content/characters/character_look.h"
#include "framework/character/props_data.h"

namespace brawn {

class GameObject;

/// The colours that a kit is sold in. Any others suit it too.
KitColors ColorsOf(KitStyle style);

/// Head and chest of that look, for a card.
PropPicture Portrait(const CharacterLook& look);
/// The same with a wardrobe, so that a portrait can dress him as the player has.
PropPicture DressablePortrait(const CharacterLook& look);

/// Gives a character that was built with `look` a `PropsManager` that holds the catalogue.
void AddWardrobe(GameObject& character, const CharacterLook& look);

}  // namespace brawn
