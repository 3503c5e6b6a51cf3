#pragma once

#include <vector>

#include "content/characters/character_look.h"
#include "framework/character/props_data.h"
#include "framework/config/character_info.h"

namespace brawn {

class GameObject;
struct CharacterLooks;

/// The first is owned from the start.
std::vector<CharacterInfo> PlayableCharacters();
/// Their looks and their cards, in the same order.
std::vector<CharacterLook> PlayableLooks();
std::vector<PropsData> CharacterCards();
/// The skins and hair of every playable character, on a body built by `BuildCharacter`.
CharacterLooks LooksOn(GameObject& body);

}  // namespace brawn
