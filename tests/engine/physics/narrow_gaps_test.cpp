/*
 * Checks how the gap between two ground outlines is measured, and then that gaps too narrow for a
 * body are filled in a piece of scenery. The scenery test counts the fillings, probes points
 * inside and outside them, and finally drags a capsule past the spot where it could wedge.
 */
#include "engine/physics/narrow_gaps.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground_outline.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

// A radius widens the outline on all sides beyond the corners given here, so the skin lies at
// `half` plus `radius` from the middle.
GroundOutline Square(Vec2 middle, float half, float radius = 0) {
    return {{middle + Vec2{-half, -half}, middle + Vec2{half, -half}, middle + Vec2{half, half},
             middle + Vec2{-half, half}},
            radius};
}

TEST(GroundOutlineTest, TheGapIsBetweenTheSkinsAndNothingInside) {
    const struct {
        const char* name;
        GroundOutline a, b;
        float gap;
    } cases[]{
        {"two squares side by side", Square({0, 0}, 1), Square({5, 0}, 1), 3},
        {"corner to corner", Square({0, 0}, 1), Square({4, 4}, 1), std::sqrt(8.0f)},
        {"overlapping", Square({0, 0}, 1), Square({1.5f, 0.5f}, 1), 0},
        {"a round thing outside", Square({0, 0}, 1), {{{4, 0}}, 1}, 2},
        {"a round thing inside", Square({0, 0}, 3), {{{1, 0}}, 0.5f}, 0},
        {"two round things", {{{0, 0}}, 1}, {{{0, 5}}, 1.5f}, 2.5f},
        {"a rounded square", Square({0, 0}, 1, 0.5f), Square({5, 0}, 1), 2.5f},
    };
    // The expected gap is the distance between the cores less both radii, never below 0. For the
    // rounded square that is 5 - 1 - 1 - 0.5 = 2.5. Both orders are tried because the gap must not
    // depend on which outline comes first.
    for (const auto& [name, a, b, gap] : cases) {
        EXPECT_NEAR(Gap(a, b), gap, 1e-4f) << name;
        EXPECT_NEAR(Gap(b, a), gap, 1e-4f) << name;
    }
}

class NarrowGapsTest : public EngineTest {
protected:
    static void Solid(GameObject& scenery, Vec3 at, Vec3 size) {
        // The box is raised by half its height, so `at` is the middle of its foot.
        scenery.AddChild("Solid", at).Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    }
    /// A body as wide as `kWidth`, dragged along `way` for a second.
    Vec3 Dragged(Vec3 from, Vec3 way) {
        GameObject& object = CreateObject("walker").SetPosition(from);
        object.Add<CapsuleCollider>(kWidth / 2, 4.0f, Vec3{0, 2, 0});
        Rigidbody& body = object.Add<Rigidbody>();
        // There is no floor, so gravity is off and the height is frozen to keep the body level
        // with the obstacles.
        body.useGravity = false;
        body.friction = 0;
        body.constraints = Rigidbody::FreezeRotation | Rigidbody::FreezePositionY;
        for (int tick = 0; tick < 60; ++tick) {
            // Pushed anew on each tick, so the body keeps pressing after a contact has taken its
            // speed away.
            body.AddForce(way * 8.0f, ForceMode::VelocityChange);
            RunFor(1.0f / 60);
        }
        return object.Position();
    }
    static constexpr float kWidth = 4;
};

TEST_F(NarrowGapsTest, AGapNarrowerThanTheBodyIsFilledSoThatItSlidesPast) {
    GameObject& scenery = CreateObject("scenery");
    // A post 2 in front of a wall, and another 5 from it.
    Solid(scenery, {0, 0, 0}, {40, 3, 1});
    // The wall's face is at z = -0.5. This post leaves 1.5 behind it, less than the width of 4,
    // while the next leaves 5.
    Solid(scenery, {-8, 0, -3}, {2, 3, 2});
    Solid(scenery, {8, 0, -6.5f}, {2, 3, 2});
    // A barrel that rolls about is no part of the scenery's shape.
    GameObject& barrel = scenery.AddChild("barrel", {0, 0, -3});
    // The barrel is also only 1.5 from the wall, but it has a rigidbody, so it must not add a
    // second filling.
    barrel.Add<SphereCollider>(1.0f, Vec3{0, 1, 0});
    barrel.Add<Rigidbody>();
    CloseNarrowGaps(scenery, kWidth, 2);

    std::vector<const PrismCollider*> fillings;
    scenery.Visit([&](GameObject& object) {
        if (const auto* filling = object.Get<PrismCollider>()) fillings.push_back(filling);
    });
    ASSERT_EQ(fillings.size(), 1u);
    // A negative distance means the point is inside the filling.
    EXPECT_LT(fillings.front()->Distance({-8, 1, -1}), 0) << "it fills the gap behind the near post";
    EXPECT_GT(fillings.front()->Distance({8, 1, -3.5f}), 0) << "the far post's gap is wide enough";

    // Walking along the wall into the near post, he slides round it rather than wedging behind it.
    barrel.SetActive(false);
    // The walker starts where the barrel stood, which is why that was switched off. It has to get
    // round the post, which ends at x = -9, to pass -12.
    const Vec3 end = Dragged({0, 0, -3}, {-1, 0, 0});
    EXPECT_LT(end.x, -12) << "held at " << end.x << ", " << end.z;
}

}  // namespace
}  // namespace brawn
