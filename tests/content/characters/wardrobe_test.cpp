/*
 * Checks that an outfit changed through PropsManager matches one applied from a CharacterLook, and
 * that the cards on offer agree with the roster. The first test keeps two copies of each character
 * in step, one for each way of dressing, and compares the triangles they show. The second uses the
 * same count to tell whether a card's picture has anything in it.
 */
#include "content/characters/wardrobe.h"

#include <set>

#include "content/characters/character.h"
#include "content/characters/roster.h"
#include "engine/render/mesh_renderer.h"
#include "framework/character/props_manager.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using WardrobeTest = EngineTest;

// Parts under an inactive parent are left out too, so clothes and hair that are switched off add
// nothing. A visible renderer must have a mesh.
std::size_t TrianglesShown(GameObject& character) {
    std::size_t triangles = 0;
    character.Visit([&](GameObject& part) {
        const auto* renderer = part.Get<MeshRenderer>();
        if (renderer && part.IsActiveInHierarchy()) triangles += renderer->mesh->indices.size() / 3;
    });
    return triangles;
}

TEST_F(WardrobeTest, EveryCombinationIsTheSameChangedIntoAsBuiltFromALook) {
    std::vector<CharacterLook> looks = PlayableLooks();
    looks.push_back({.body = BodyType::Heavy, .hair = HairStyle::TopKnot});
    for (CharacterLook look : looks) {
        // Comes back below as the weight of blend shape 0, which has to survive all the changes of
        // kit.
        look.muscle = 80;
        GameObject& player = CreateObject("Player");
        GameObject& extra = CreateObject("Extra");
        BuildCharacter(player, look);
        BuildCharacter(extra, look);
        AddWardrobe(player, look);
        std::set<std::size_t> cuts;
        for (int kit = 0; kit < kKitStyleCount; ++kit) {
            for (int gear = 0; gear < kHeadGearCount; ++gear) {
                player.Get<PropsManager>()->ChangeProps(kit, gear);
                look.kitStyle = static_cast<KitStyle>(kit);
                look.headGear = static_cast<HeadGear>(gear);
                ApplyLook(extra, look);
                ASSERT_EQ(TrianglesShown(player), TrianglesShown(extra));
                ASSERT_LT(TrianglesShown(player), 13500u);
                // Head gear 0 is the bare head. The others hang exactly one child here, so a
                // change has to take the former one away.
                ASSERT_EQ(player.Require("HeadGear").ChildCount(), gear > 0 ? 1 : 0);
                // Exactly one of the two hair parts is active, whatever is on the head.
                ASSERT_NE(player.Require("Hair").IsActive(), player.Require("FlatHair").IsActive());
            }
            const auto& body = *player.Require("Body").Get<SkinnedMeshRenderer>();
            EXPECT_EQ(body.GetBlendShapeWeight(0), 80);
            // The blend shape must have one position for each vertex up to the last one the
            // triangles use: a highest index of 999 needs 1000 positions.
            EXPECT_EQ(std::ranges::max(body.mesh->indices) + 1, body.mesh->blendShapes[0].positions.size());
            cuts.insert(body.mesh->indices.size());
        }
        // A set drops duplicates, so this fails if two kits leave the body with the same number of
        // indices.
        EXPECT_EQ(std::ssize(cuts), kKitStyleCount);
    }
}

TEST_F(WardrobeTest, EveryCardHasItsOwnIdAndAPictureAndAsksWhatTheCharacterCosts) {
    const std::vector<CharacterInfo> roster = PlayableCharacters();
    GameObject& stage = CreateObject("Stage");
    const auto& props = *stage.AddChild(roster[0].characterPrefab).Get<PropsManager>();
    // Stops the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(props.Characters.size(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        EXPECT_EQ(props.Characters[i].id, roster[i].characterID);
        EXPECT_EQ(props.Characters[i].cost, roster[i].price);
        EXPECT_EQ(props.Characters[i].unlockingTerm == UnlockTerm::Ads,
                  roster[i].priceUnit == PriceUnit::Ads);
    }
    // Shared by the three lists, so an id may not repeat between a character, a kit and a piece of
    // head gear either.
    std::set<std::string> ids;
    for (const auto* cards : {&props.Characters, &props.kits, &props.headGear}) {
        for (const PropsData& card : *cards) {
            EXPECT_TRUE(ids.insert(card.id).second) << card.id;
            EXPECT_GT(TrianglesShown(stage.AddChild(card.menuDisplayImage.model)), 0u) << card.id;
        }
    }
}

}  // namespace
}  // namespace brawn
