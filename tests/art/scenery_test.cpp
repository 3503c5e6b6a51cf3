/*
 * Checks shapes and baked scenery by geometry rather than against stored meshes: signed volumes
 * for the shapes, corners mapped into the solid's cube, shadow triangles counted over points, and
 * triangles counted after unseen faces are dropped.
 */
#include "art/kit/scenery.h"

#include <gtest/gtest.h>

namespace brawn::art {
namespace {

// Negative when a shape is inside out, and wrong when it has a hole.
float Volume(const Shape& shape) {
    // Moved off the origin because a hole in a plane through the origin would add nothing and go
    // unnoticed.
    const Mesh mesh = shape.At(3, 5, 7).ToMesh();
    const auto corner = [&](std::size_t i) { return mesh.positions[mesh.indices[i]]; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Signed volume of the tetrahedron from the origin to the triangle. In a closed mesh the
        // parts outside the shape cancel out.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

// How many shadow triangles lie over a point of a floor.
int ShadowsAt(const Model& model, Vec3 point) {
    int count = 0;
    for (const Mesh& mesh : model.meshes) {
        if (!model.materials[mesh.submeshes[0].material].transparent) continue;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The first corner's height picks the floor, so shadows on the ground do not count at
            // height 2.
            bool inside = std::abs(mesh.positions[mesh.indices[i]].y - point.y) < 0.1f;
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec3 from = mesh.positions[mesh.indices[i + k]],
                           to = mesh.positions[mesh.indices[i + (k + 1) % 3]];
                inside = inside && glm::cross(to - from, point - from).y > 0;
            }
            count += inside;
        }
    }
    return count;
}

TEST(Shapes, AreClosedAndFaceOutwardEvenWhenMirrored) {
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The ell covers 3 and is 2 thick, giving 6. The capsule is a cylinder of 2 pi plus a sphere
    // of 4 pi / 3, giving 10 pi / 3.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[]{
        {"box", Box({2, 3, 4}, kWhite, 0.05f), 24},
        {"wedge", Wedge({2, 3, 4}, kWhite), 12},
        {"concave slab", Slab(ell, 2, kWhite, 0.03f), 6},
        {"cylinder", Cylinder(1, 2, kWhite, 48, 0.03f), 2 * kPi},
        {"cone", Cone(1, 3, kWhite, 48), kPi},
        {"sphere", Sphere(1, kWhite, 48), 4 * kPi / 3},
        {"torus", Torus(2, 0.5f, kWhite, 48, 48), kPi * kPi},
        {"capsule pointing down", Capsule({0, 2, 0}, {0, 0, 0}, 1, kWhite, 48), 10 * kPi / 3},
        {"tube", Tube({{0, 0, 0}, {0, 3, 4}, {0, 6, 8}}, 1, kWhite, 48), 10 * kPi},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.02f) << name;
        // A mirror reverses the winding, so the volume would turn negative if Scaled did not flip
        // the triangles back.
        EXPECT_NEAR(Volume(shape.Scaled(-1, 1, 1)), volume, volume * 0.02f) << name;
    }
}

TEST(Scenery, SolidsFollowTheirShapesThroughTurnsAndMirrors) {
    const Shape wall = Block({8, 3, 1}, kWhite).Solid().Turned(30).At(10, 0, 4);
    for (const Shape& placed : {wall, wall.Scaled(-2, 2, 2)}) {
        Scenery scenery{{-1, -1}, {1, 1}};
        scenery += placed;
        const Model model = scenery.Bake();
        ASSERT_EQ(std::ranges::count(model.nodes, "Solid", &Model::Node::name), 1);
        const Transform solid = std::ranges::find(model.nodes, "Solid", &Model::Node::name)->local;
        for (const Shape::Vertex& corner : placed.vertices) {
            // The block's corners must land on those of a unit cube, 0.5 from its centre on each
            // axis.
            const Vec3 inCube = glm::inverse(solid.Matrix()) * Vec4{corner.position, 1};
            EXPECT_LT(glm::distance(glm::abs(inCube), Vec3{0.5f}), 1e-3f);
        }
    }
}

TEST(Scenery, ShadowsFallAwayFromTheSunOnEveryFloorAndNeverDouble) {
    Scenery scenery{{-20, -20}, {20, 20}, {.sunDirection = {1, -1, 0}}};
    scenery += Block({2, 6, 2}, kWhite) + Sphere(1, kWhite).At(-2, 6, 0) +
               Block({2, 6, 2}, kWhite).Shadowless().At(0, 0, 6);
    scenery += (Block({12, 2, 6}, kWhite) + Block({2, 6, 2}, kWhite)).At(0, 0, -10);
    scenery.AddFloor({-6, -13}, {6, -7}, 2);
    const Model model = scenery.Bake();
    // The light falls at 45 degrees towards +x, so the 6 high block shades the ground from its
    // side at 1 to 7. The sphere's shadow falls around 4 and must merge with it, so the count is
    // 1.
    EXPECT_EQ(ShadowsAt(model, {4.03f, 0, 0.11f}), 1);
    EXPECT_EQ(ShadowsAt(model, {8.03f, 0, 0.11f}), 0);
    EXPECT_EQ(ShadowsAt(model, {-3.03f, 0, 0.11f}), 0);
    EXPECT_EQ(ShadowsAt(model, {4.03f, 0, 6.11f}), 0);
    // On the floor at height 2 only 4 of the block's height casts, so its shadow ends at 5.
    EXPECT_EQ(ShadowsAt(model, {3.53f, 2, -10.11f}), 1);
    EXPECT_EQ(ShadowsAt(model, {-3.53f, 2, -10.11f}), 0);
}

TEST(Scenery, LeavesOutOnlyFacesThatNoCameraSees) {
    const auto triangles = [](const Scenery& scenery) {
        std::size_t count = 0;
        for (const Mesh& mesh : scenery.Bake().meshes) count += mesh.indices.size() / 3;
        return count;
    };
    Scenery scenery{{-1, -1}, {1, 1}};
    scenery += Block({2, 2, 2}, kWhite).Shadowless().At(30, 0, 0);
    // A box has 12 triangles, and the 2 underneath are left out.
    EXPECT_EQ(triangles(scenery), 10u);
    scenery.SetViewpoints({{-10, 1, -10}, {10, 20, 10}});
    // Both viewpoints have x of at most 10, so the far side at 31 goes too.
    EXPECT_EQ(triangles(scenery), 8u);
}

}  // namespace
}  // namespace brawn::art
