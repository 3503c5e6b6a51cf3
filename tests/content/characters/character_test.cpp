/*
 * Checks the built characters: the shape of the body at growing muscle weights, the change of
 * look, and the choice of the one visible face. Spawn builds a fresh character for each check, and
 * the tests then read its named parts, meshes and materials. Volume works on the mesh data itself,
 * while the faces are judged by what would be drawn after a tick.
 */
#include "content/characters/character.h"

#include "engine/render/deform.h"
#include "engine/render/mesh_renderer.h"
#include "framework/character/expressions_manager.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;

class CharacterTest : public EngineTest {
protected:
    static GameObject& Spawn(const CharacterLook& look) {
        GameObject& character = CreateObject("Character");
        BuildCharacter(character, look);
        return character;
    }
    static std::vector<std::string> Shown(const GameObject& parent) {
        std::vector<std::string> names;
        for (const GameObject* child : parent.Children()) {
            if (child->IsActive()) names.push_back(child->name);
        }
        return names;
    }
};

/// What the body's surface encloses at that muscle weight. Negative if it were inside out.
float Volume(const Mesh& mesh, float muscle) {
    // The muscle shape holds offsets that are added in proportion, with 100 as the full amount: a
    // weight of 240 moves each vertex by 2.4 times its offset.
    const auto at = [&](std::size_t corner) {
        const std::uint32_t vertex = mesh.indices[corner];
        return mesh.positions[vertex] + mesh.blendShapes.at(0).positions[vertex] * (muscle / 100);
    };
    float volume = 0;
    // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to that of
    // the closed surface. Corners in the opposite order turn the sign, which is how an inside-out
    // body shows.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

TEST_F(CharacterTest, EveryBodyStandsOnTheGroundAndGrowsWithEachLevel) {
    for (const BodyType type : {BodyType::Fighter, BodyType::Heavy, BodyType::Woman}) {
        SCOPED_TRACE(static_cast<int>(type));
        GameObject& character = Spawn({.body = type});
        EXPECT_NEAR(PosedBounds(character).min.y, 0, 0.05f);
        EXPECT_NEAR(PosedBounds(character.Require("Face")).max.y, 7.5f, 0.2f);
        EXPECT_EQ(character.Require("Hair").ChildCount(), kHairStyleCount);

        const Mesh& mesh = *character.Require("Body").Get<SkinnedMeshRenderer>()->mesh;
        // The growth test below multiplies by 1.02, which only means growth if the volume is
        // positive to begin with.
        ASSERT_GT(Volume(mesh, 0), 0);
        // Each of the 12 steps must add more than 2 percent, which makes the body at 240 at least
        // 1.26 times as large as at 0.
        for (float muscle = 20; muscle <= 240; muscle += 20) {
            EXPECT_GT(Volume(mesh, muscle), Volume(mesh, muscle - 20) * 1.02f) << muscle;
        }
    }
}

TEST_F(CharacterTest, ANewLookReplacesTheOldAndLeavesOthersAlone) {
    GameObject& changed = Spawn({});
    // Both characters start out alike. If they shared a material, recolouring one would show on
    // the other.
    GameObject& bystander = Spawn({});
    const Color skin = Rgb(0x8D5A3B);
    ApplyLook(changed, {.skin = skin, .hair = HairStyle::Afro});

    EXPECT_THAT(Shown(changed.Require("Hair")), ElementsAre("Afro"));
    for (const char* part : {"Body", "Face"}) {
        EXPECT_EQ(changed.Require(part).Get<MeshRenderer>()->FindMaterial("Skin")->color, skin);
        EXPECT_NE(bystander.Require(part).Get<MeshRenderer>()->FindMaterial("Skin")->color, skin);
    }
}

TEST_F(CharacterTest, ExactlyOneFaceShowsWhateverIsSwitchedOn) {
    GameObject& character = Spawn({});
    const auto& faces = *character.Get<ExpressionsManager>();
    const auto drawn = [&] {
        // The tick gives the manager the chance to react to what was just switched, so the result
        // must not be read before it.
        Tick();
        std::vector<std::string> names;
        for (const char* name : {"Neutral", "Angry", "Cry", "Cheer", "Intro"}) {
            GameObject& face = character.Require(name);
            // A face counts as drawn only if its object is active up through its parents and its
            // renderer is on as well.
            if (face.IsActiveInHierarchy() && face.Get<MeshRenderer>()->IsEnabled()) names.emplace_back(name);
        }
        return names;
    };
    EXPECT_THAT(drawn(), ElementsAre("Neutral"));
    faces.angryExp->SetActive(true);
    EXPECT_THAT(drawn(), ElementsAre("Angry"));
    faces.cryExp->SetActive(true);
    EXPECT_THAT(drawn(), ElementsAre("Cry"));
    faces.cryExp->SetActive(false);
    EXPECT_THAT(drawn(), ElementsAre("Angry"));
    // The angry face itself is still switched on, but its parent is not, so it cannot be seen and
    // the neutral face has to come back.
    faces.angryExp->Parent()->SetActive(false);
    EXPECT_THAT(drawn(), ElementsAre("Neutral"));
}

}  // namespace
}  // namespace brawn
