#include "content/characters/wardrobe.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/props_manager.h"

namespace brawn {
namespace {

std::vector<Color> SlotColors(const KitColors& kit) {
    return {kit.main, kit.trim, kit.shoes};
}

bool IsTall(HairStyle hair) {
    using enum HairStyle;
    return hair == Quiff || hair == Spikes || hair == Mohawk || hair == Afro || hair == TopKnot;
}

}  // namespace

void AddWardrobe(GameObject& character, const CharacterLook& look) {
    auto& props = character.Add<PropsManager>();
    props.meshInfo = character.Require("Body").Get<MeshRenderer>();
    props.headGearPosition = character.Require("HeadGear");
    if (IsTall(look.hair)) props.tallHair = character.Require("Hair");

    // The first of each is what the character comes in.
    props.kits = {{.id = "S1", .skinMat = SlotColors(look.kit)}};
    props.headGear = {{.id = "HP01"}};
}

}  // namespace brawn
