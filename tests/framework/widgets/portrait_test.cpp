/*
 * Compares the figure inside a portrait with a figure built for the stage. Both are reduced to the
 * same summary of body, colours and headgear, so a difference in any of these fails the test. The
 * player's fighters are dressed from the stored kit and headgear choices, while an opponent is
 * compared with its model just as it was created.
 */
#include "framework/widgets/portrait.h"

#include "content/characters/opponents.h"
#include "content/characters/roster.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/ui/image.h"
#include "framework/character/props_manager.h"
#include "framework/config/character_info.h"
#include "framework/profile/game_constants.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using PortraitTest = EngineTest;

/// What a figure has on: the body's cut and colours, and whatever sits on its head.
struct Worn {
    // The number of mesh indices stands in for the body's shape, so two meshes of equal count
    // would pass as the same.
    std::size_t cut = 0;
    std::vector<Color> kit;
    std::vector<std::string> onHead;

    bool operator==(const Worn&) const = default;
    // GoogleTest finds this function by its argument's type and uses it to describe a mismatch.
    friend void PrintTo(const Worn& worn, std::ostream* out) {
        *out << "a body of " << worn.cut << " indices in " << worn.kit.size() << " kit colours, and "
             << worn.onHead.size() << " things on the head";
    }
};

Worn WornBy(GameObject& figure) {
    Worn worn;
    const auto& body = *figure.Require("Body").Get<SkinnedMeshRenderer>();
    worn.cut = body.mesh->indices.size();
    // Starts at 1, so the material in slot 0 takes no part in the comparison.
    for (std::size_t slot = 1; slot < body.materials.size(); ++slot)
        worn.kit.push_back(body.materials[slot].color);
    for (const GameObject* hat : figure.Require("HeadGear").Children()) worn.onHead.push_back(hat->name);
    return worn;
}

// Each call builds a new portrait object, which stays in the scene and keeps the returned figure
// alive.
GameObject& PortraitOf(const CharacterInfo& character) {
    Image& image = CreateObject("Portrait").Add<Image>();
    ShowPortrait(image, character, 64);
    return *image.Owner().Get<ModelPicture>()->Subject();
}

TEST_F(PortraitTest, APlayersFighterWearsInHisPictureWhatHeWearsInTheFightAndAnOpponentWhatHeCameIn) {
    const std::vector<CharacterInfo> roster = PlayableCharacters();
    // Max in the striped singlet and the cap, Duke as he came.
    GameConstants::SetKitIndex(roster[0].characterID, 1);
    // These choices are stored before any figure is built, because both the portrait and the stage
    // fighter depend on them.
    GameConstants::SetHeadGearIndex(roster[0].characterID, 1);
    GameObject& stage = CreateObject("Stage");
    for (const CharacterInfo& hero : {roster[0], roster[1]}) {
        GameObject& fighter = stage.AddChild(hero.characterPrefab);
        fighter.Get<PropsManager>()->SetPlayerOneProps(hero.characterID);
        EXPECT_EQ(WornBy(PortraitOf(hero)), WornBy(fighter)) << hero.characterName;
    }
    // Two bare heads would also compare equal, so this makes sure the chosen cap is really there.
    EXPECT_EQ(WornBy(PortraitOf(roster[0])).onHead.size(), 1u);

    const CharacterInfo capped = LeagueOpponents(Leagues::Beginner).at(1);
    EXPECT_EQ(WornBy(PortraitOf(capped)), WornBy(stage.AddChild(capped.profilePictureSmall.model)));
}

}  // namespace
}  // namespace brawn
