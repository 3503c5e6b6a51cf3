#include "content/characters/roster.h"

#include "content/characters/character.h"
#include "content/characters/gym_gear.h"
#include "content/characters/wardrobe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/morph_controller.h"

namespace brawn {
namespace {

Builder Playable(const CharacterLook& look) {
    return [look](GameObject& body) {
        BuildCharacter(body, look);
        AddWardrobe(body, look);
        AddGymGear(body, look);
        body.Add<MorphController>().morphRenderer = body.Require("Body").Get<SkinnedMeshRenderer>();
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
