// Primitives with flat faces, and decals.

#include <numeric>

#include "art/kit/shapes.h"

namespace brawn::art {
namespace {

/// The cosine of the sharpest corner of an outline that is still shaded smoothly.
constexpr float kCrease = 0.68f;

Vec3 OnFloor(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

// Twice the signed area of the triangle: positive when `c` lies to the left of the line from `a`
// to `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    // Sums triangles fanned out from the origin; the parts outside the outline cancel, leaving
    // twice its signed area. `Outward`, `Inset` and the ear test in `Decal` depend on the
    // resulting direction.
    for (int i = 0; i < int(outline.size()); ++i) area += Turn({0, 0}, outline[i], Cycle(outline, i + 1));
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// The right-hand side of the edge, which is outside on an anticlockwise outline: (0, 0) to (1, 0)
// gives (0, -1). The points must differ, or there is no direction to normalise.
Vec2 Outward(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

// How a corner moves when the edges with these normals each move out by one.
Vec2 Mitre(Vec2 before, Vec2 after) {
    // Normals (1, 0) and (0, 1) of a square corner give (1, 1), and a straight run gives back its
    // own normal. The floor of 0.3 keeps hairpin corners from shooting far out.
    return (before + after) / std::max(0.3f, 1 + glm::dot(before, after));
}

// Expects an anticlockwise outline. Corner `i` of the result belongs to corner `i` of the outline,
// and `Border` and `Slab` pair them that way.
Outline Inset(const Outline& outline, float distance) {
    Outline result;
    for (int i = 0; i < int(outline.size()); ++i) {
        const Vec2 point = outline[i];
        result.push_back(point - distance * Mitre(Outward(Cycle(outline, i - 1), point),
                                                  Outward(point, Cycle(outline, i + 1))));
    }
    return result;
}

// Splits along the diagonal from the first corner to the third. `Join` takes the winding from the
// normals, so the corners may run either way round.
void AddQuad(Shape& shape, const std::array<Shape::Vertex, 4>& corners) {
    const auto first = std::uint32_t(shape.vertices.size());
    shape.vertices.insert(shape.vertices.end(), corners.begin(), corners.end());
    shape.Join(first, first + 1, first + 2);
    shape.Join(first, first + 2, first + 3);
}

void AddFloorQuad(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    AddQuad(shape, {{{a, kUp, color}, {b, kUp, color}, {c, kUp, color}, {d, kUp, color}}});
}

Outline Corners(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

}  // namespace

Shape Decal(const Outline& outline, Color color) {
    const Outline points = Anticlockwise(outline);
    Shape shape;
    for (Vec2 point : points) shape.vertices.push_back({OnFloor(point), kUp, color});
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Clips ears until none is left.
    for (int i = 0, misses = 0; left.size() >= 3 && misses <= int(left.size());) {
        i %= int(left.size());
        const std::uint32_t a = Cycle(left, i - 1), b = left[i], c = Cycle(left, i + 1);
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = points[other];
            // A corner that lies on the triangle's edge counts as inside and blocks the ear.
            return other != a && other != b && other != c && Turn(points[a], points[b], p) >= 0 &&
                   Turn(points[b], points[c], p) >= 0 && Turn(points[c], points[a], p) >= 0;
        };
        if (Turn(points[a], points[b], points[c]) > 0 && std::ranges::none_of(left, isInside)) {
            shape.Join(a, b, c);
            left.erase(left.begin() + i);
            misses = 0;
        }
        ++i;
        ++misses;
    }
    return shape;
}

Shape Rect(Vec2 size, Color color) {
    return Decal(Corners(size), color);
}

Shape Disc(float radius, Color color, int sides) {
    return Decal(Circle(radius, sides), color);
}

Shape Border(const Outline& outline, float width, Color color) {
    const Outline outer = Anticlockwise(outline), inner = Inset(outer, width);
    Shape shape;
    for (int i = 0; i < int(outer.size()); ++i) {
        AddFloorQuad(shape, OnFloor(outer[i]), OnFloor(Cycle(outer, i + 1)), OnFloor(Cycle(inner, i + 1)),
                     OnFloor(inner[i]), color);
    }
    return shape;
}

Shape Ribbon(const Path& path, float width, Color color) {
    const int last = int(path.size()) - 1;
    const auto across = [&](int segment) {
        // Clamping gives the first and last points the direction of their one segment.
        // Neighbouring points must differ in x or z.
        segment = std::clamp(segment, 0, last - 1);
        return Outward({path[segment].x, path[segment].z}, {path[segment + 1].x, path[segment + 1].z});
    };
    // Both pieces at a bend use the same offset, so they meet without a gap.
    const auto half = [&](int i) { return OnFloor(Mitre(across(i - 1), across(i)) * (width / 2)); };
    Shape shape;
    for (int i = 0; i < last; ++i) {
        AddFloorQuad(shape, path[i] - half(i), path[i] + half(i), path[i + 1] + half(i + 1),
                     path[i + 1] - half(i + 1), color);
    }
    return shape;
}

Shape Stripes(Vec2 size, int count, const std::vector<Color>& colors) {
    return Checker(size, count, 1, colors);
}

Shape Checker(Vec2 size, int columns, int rows, const std::vector<Color>& colors) {
    const auto corner = [&](int column, int row) {
        // With 4 columns over a width of 2, column 1 starts at 2 * (1/4 - 1/2) = -0.5.
        return OnFloor(size * (Vec2{column, row} / Vec2{columns, rows} - 0.5f));
    };
    Shape shape;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AddFloorQuad(shape, corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                         corner(column, row + 1), Cycle(colors, column + row));
        }
    }
    return shape;
}

Shape Slab(const Outline& outline, float height, Color color, float bevel) {
    // Leaves the wall at least a tenth of the height.
    bevel = std::min(bevel, height * 0.45f);
    const Outline outer = Anticlockwise(outline), inner = Inset(outer, bevel);
    const auto edge = [&](int i) { return Cycle(outer, i + 1) - Cycle(outer, i); };
    const auto wall = [&](int corner, int own, int other, float y) {
        Vec2 along = edge(own);
        // A gentle corner takes a normal square to the sum of both edges, so the longer one counts
        // for more. Eight equal sides turn by 45 degrees (cosine 0.71) and look round; seven turn
        // by 51 (0.62) and stay creased.
        if (glm::dot(glm::normalize(along), glm::normalize(edge(other))) > kCrease) along += edge(other);
        return Shape::Vertex{OnFloor(Cycle(outer, corner), y), OnFloor(Outward({0, 0}, along)), color};
    };
    Shape half = Decal(inner, color).Up(height / 2), walls;
    const float top = height / 2 - bevel;
    for (int i = 0; i < int(outer.size()); ++i) {
        const Shape::Vertex from = wall(i, i, i - 1, top), to = wall(i + 1, i, i + 1, top);
        AddQuad(walls, {from, to, wall(i + 1, i, i + 1, -top), wall(i, i, i - 1, -top)});
        // Without a bevel the inset matches the outline, and these quads would have no area.
        if (bevel <= 0) continue;
        AddQuad(half, {{from,
                        to,
                        {OnFloor(Cycle(inner, i + 1), height / 2), kUp, color},
                        {OnFloor(inner[i], height / 2), kUp, color}}});
    }
    // `half` holds the upper cap and bevel, so its mirror image is the underside. `walls` already
    // spans both halves.
    return (walls + half + half.Scaled(1, -1, 1)).Up(height / 2);
}

Shape Extrude(const Outline& outline, float depth, Color color, float bevel) {
    return Slab(outline, depth, color, bevel).Up(-depth / 2).Upright();
}

Shape Block(Vec3 size, Color color) {
    return Slab(Corners({size.x, size.z}), size.y, color);
}

Shape Box(Vec3 size, Color color, float bevel) {
    if (bevel <= 0) return Block(size, color);
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.45f);
    // Each corner has three vertices, one on each of its faces. Bit `axis` of its number is its side.
    Shape shape;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal{0};
            normal[axis] = sign[axis];
            // With size 2 and bevel 0.2, the +x vertex of corner 7 is at (1, 0.8, 0.8).
            shape.vertices.push_back({sign * (size / 2.0f - bevel) + normal * bevel, normal, color});
        }
    }
    const auto quad = [&](int a, int b, int c, int d) {
        shape.Join(a, b, c);
        shape.Join(a, c, d);
    };
    // An edge or face is built from its one corner whose bits along it are clear, so none is built
    // twice: 8 corner triangles, 12 edge strips and 6 faces make 8 + 24 + 12 = 44 triangles.
    for (int corner = 0; corner < 8; ++corner) {
        shape.Join(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto at = [&](int bits, int face) { return (corner | bits) * 3 + face; };
            if (!(corner & 1 << axis)) quad(at(0, u), at(0, v), at(1 << axis, v), at(1 << axis, u));
            if (!(corner & (1 << u | 1 << v)))
                quad(at(0, axis), at(1 << u, axis), at(1 << u | 1 << v, axis), at(1 << v, axis));
        }
    }
    return shape.Up(size.y / 2);
}

Shape Wedge(Vec3 size, Color color) {
    // The outline rises toward +x, and the turn takes +x to +z.
    return Extrude({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x, color).Turned(-90);
}

Shape Roof(Vec3 size, Color color) {
    // A low gable would otherwise be shaded smoothly over its ridge: 8 wide and 1 high gives a
    // cosine of 15/17, above `kCrease`.
    return Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, color).Faceted();
}

}  // namespace brawn::art
