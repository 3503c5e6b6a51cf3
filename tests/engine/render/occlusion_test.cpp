#include "engine/render/occlusion.h"

#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/square_model.h"

namespace brawn {
namespace {

class OcclusionTest : public EngineTest {
protected:
    MeshRenderer& Place(Vec3 position, Vec3 scale, bool opaque = true, bool skinned = false) {
        GameObject& object = CreateObject("Piece").SetPosition(position).SetLocalScale(scale);
        BuildModel(object, Square(opaque ? kWhite : Color{1, 1, 1, 0.5f}, skinned));
        return *object.GetInChildren<MeshRenderer>();
    }
    float Hidden(const std::array<Vec3, 4>& corners = kName) {
        return Occlusion{camera}.HiddenShare(corners);
    }

    /// Two units square, 20 ahead of the camera.
    static constexpr std::array<Vec3, 4> kName{Vec3{-1, -1, 0}, Vec3{1, -1, 0}, Vec3{1, 1, 0},
                                               Vec3{-1, 1, 0}};
    Camera& camera = CreateObject("Camera").SetPosition({0, 0, -20}).Add<Camera>();
};

TEST_F(OcclusionTest, OnlyWhatStandsInFrontOfAFlatThingHidesIt) {
    EXPECT_EQ(Hidden(), 0);
    // A bar half a unit tall, 15 ahead, covers a third of its height: two thirds of a unit at 20.
    MeshRenderer& bar = Place({0, 0, -5}, {3, 0.25f, 1});
    EXPECT_NEAR(Hidden(), 1 / 3.0f, 0.05f);
    bar.hidesFloaters = false;
    EXPECT_EQ(Hidden(), 0) << "a pointer that keeps clear by itself";
    bar.Owner().SetPosition({0, 0, 5});
    bar.hidesFloaters = true;
    EXPECT_EQ(Hidden(), 0) << "behind it";
    bar.Owner().SetPosition({0, 0, -5});
    bar.materials[0].blend = Material::Blend::Transparent;
    EXPECT_EQ(Hidden(), 0) << "seen through";
    bar.materials[0].blend = Material::Blend::Opaque;

    Place({0, 0, -19}, Vec3{0.1f});
    const std::array<Vec3, 4> reachingBack{Vec3{-1, -1, -25}, Vec3{1, -1, -25}, Vec3{1, 1, 0},
                                           Vec3{-1, 1, 0}};
    EXPECT_EQ(Hidden(reachingBack), 0) << "partly behind the camera";
    Place({0, 0, -10}, Vec3{4});
    EXPECT_EQ(Hidden(), 1);
}

TEST_F(OcclusionTest, PeopleHideWhatTheyDoAsPosed) {
    // At rest it covers the lowest sixth; the shape lifts it over all but the top sixth.
    auto& person = static_cast<SkinnedMeshRenderer&>(Place({0, -1.5f, -5}, Vec3{1}, true, true));
    EXPECT_NEAR(Hidden(), 1 / 6.0f, 0.05f);
    person.SetBlendShapeWeight(0, 100);
    EXPECT_NEAR(Hidden(), 5 / 6.0f, 0.05f);
}

}  // namespace
}  // namespace brawn
