/*
 * Simplifies a flat grid of triangles and checks what has to survive: the vertex that a blend
 * shape raises, the colours that belong to each position, and the borders unless they are
 * released.
 */
#include "engine/render/simplify.h"

#include <gtest/gtest.h>

namespace brawn {
namespace {

// Odd, so that there is an exact middle: vertex 81 / 2 = 40 lies at (4, 0, 4).
constexpr std::uint32_t kSide = 9;

/// A flat sheet, coloured by position, whose one shape raises its middle vertex.
Mesh Sheet() {
    Mesh mesh{.blendShapes = {{}}};
    for (std::uint32_t v = 0; v < kSide * kSide; ++v) {
        mesh.positions.emplace_back(v % kSide, 0, v / kSide);
        mesh.colors.emplace_back(mesh.positions.back(), 1);
        mesh.blendShapes[0].positions.push_back(v == kSide * kSide / 2 ? kUp : Vec3{0});
        // The last column and row begin no cell, which leaves 8 * 8 cells of two triangles. Vertex
        // 0 gives (0, 9, 1) and (1, 9, 10).
        if (v % kSide == kSide - 1 || v / kSide == kSide - 1) continue;
        mesh.indices.insert(mesh.indices.end(), {v, v + kSide, v + 1, v + 1, v + kSide, v + kSide + 1});
    }
    mesh.submeshes = {{0, std::uint32_t(mesh.indices.size())}};
    return mesh;
}

TEST(SimplifyTest, DropsWhatIsFlatButKeepsWhatABlendShapeRaises) {
    const Mesh sheet = Sheet();
    const Mesh simple = Simplified(sheet, 0.01f);
    EXPECT_LT(simple.positions.size(), sheet.positions.size() * 3 / 4);
    EXPECT_EQ(simple.submeshes[0].indexCount, simple.indices.size());
    EXPECT_EQ(std::ranges::max(simple.indices) + 1, simple.positions.size());

    const auto peak = std::ranges::find(simple.positions, Vec3{4, 0, 4}) - simple.positions.begin();
    // If the peak had been removed, the search would give the end and at() would throw instead of
    // reading past the list.
    EXPECT_EQ(simple.blendShapes[0].positions.at(peak), kUp);
    EXPECT_EQ(simple.colors.at(peak), (Color{4, 0, 4, 1}));
}

TEST(SimplifyTest, MovesTheBordersOnlyWhenAllowed) {
    Mesh sheet = Sheet();
    // The raised middle would need triangles of its own, and the sheet could not shrink to two.
    sheet.blendShapes.clear();
    const auto corners = [](const Mesh& mesh) {
        return std::ranges::count_if(mesh.positions, [](Vec3 p) { return p.x == 0 || p.z == 0; });
    };
    EXPECT_EQ(corners(Simplified(sheet, 0.01f)), corners(sheet));
    const Mesh loose = Simplified(sheet, 0.01f, true);
    EXPECT_LT(corners(loose), corners(sheet) / 2);
    EXPECT_LE(loose.indices.size(), 6u) << "a flat square needs two triangles";
}

}  // namespace
}  // namespace brawn
