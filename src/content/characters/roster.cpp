#include "content/characters/roster.h"

#include "content/characters/character.h"
#include "content/characters/wardrobe.h"

namespace brawn {
namespace {

Builder Playable(const CharacterLook& look) {
    return [look](GameObject& body) {
        BuildCharacter(body, look);
        AddWardrobe(body, look);
    };
}

}  // namespace

std::vector<CharacterInfo> PlayableCharacters() {
    return {{.characterID = "P01",
             .characterName = "Max",
             .characterPrefab = {"Max", Playable({})},
             .charType = CharacterType::Player}};
}

}  // namespace brawn
