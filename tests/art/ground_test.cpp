/*
 * Compares the lawn with a plain checker by colour as seen from above, so the two may be built
 * from different triangles and layers. It then bounds the lawn's index count and height.
 */
#include "art/kit/props/ground.h"

#include <gtest/gtest.h>

namespace brawn::art {
namespace {

// The colour of the highest face over a point of the floor, seen from above.
Color SeenFromAbove(const Shape& shape, Vec2 point) {
    float top = -INFINITY;
    Color seen{0};
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        int sides = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3 from = shape.vertices[shape.indices[i + k]].position,
                       to = shape.vertices[shape.indices[i + (k + 1) % 3]].position;
            // Each edge adds 1 or -1 for the side the point lies on; 3 or -3 means inside,
            // whichever way the face is wound.
            sides += glm::cross(to - from, Vec3{point.x, from.y, point.y} - from).y > 0 ? 1 : -1;
        }
        const bool inside = std::abs(sides) == 3;
        const Shape::Vertex& corner = shape.vertices[shape.indices[i]];
        // The first corner stands for the whole face in height and colour, which fits flat faces
        // of one colour.
        if (inside && corner.position.y > top) {
            top = corner.position.y;
            seen = corner.color;
        }
    }
    return seen;
}

TEST(Lawn, ShowsACheckerOfItsTwoGreensInAboutHalfTheTrianglesOfOne) {
    const Vec2 size{23, 12};
    const Shape lawn = Lawn(size, kGrass, 5);
    const Shape checker = Checker(size, 5, 2, {kGrass, Lerp(kGrass, kGrass * kGrass, 0.2f)});
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 2; ++row) {
            for (Vec2 within : {Vec2{0.3f, 0.6f}, Vec2{0.05f, 0.1f}, Vec2{0.9f, 0.2f}}) {
                // Square 0, 0 with {0.3, 0.6} gives (1.38 - 11.5, 3.6 - 6) = (-10.12, -2.4).
                const Vec2 point = (Vec2{column, row} + within) * size / Vec2{5, 2} - size / 2.0f;
                EXPECT_EQ(SeenFromAbove(lawn, point), SeenFromAbove(checker, point))
                    << "square " << column << ", " << row;
            }
        }
    }
    EXPECT_LE(lawn.indices.size(), checker.indices.size() / 2 + 6);
    // Whatever is laid on the lawn's first layer lies over all of it.
    for (const Shape::Vertex& vertex : lawn.vertices) {
        EXPECT_LT(vertex.position.y, kLayer / 2);
        EXPECT_GT(vertex.position.y, -kLayer);
    }
}

}  // namespace
}  // namespace brawn::art
