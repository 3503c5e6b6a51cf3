#include "content/characters/roster.h"

#include "content/characters/character.h"

namespace brawn {

std::vector<CharacterInfo> PlayableCharacters() {
    return {{.characterID = "P01",
             .characterName = "Max",
             .characterPrefab = {"Max", [](GameObject& body) { BuildCharacter(body, {}); }},
             .charType = CharacterType::Player}};
}

}  // namespace brawn
