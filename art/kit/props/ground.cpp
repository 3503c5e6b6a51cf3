/*
 * Builds flat coverings for the ground, centred on the origin or strung along a path. Most of them
 * start with one wide sheet in the grout colour and lay slightly smaller pieces a layer higher, so
 * a joint is simply a gap through which the sheet shows. The number of pieces is settled first and
 * their size derived from it, which makes them fill the given area exactly.
 */
#include "art/kit/props/ground.h"

namespace brawn::art {
namespace {

// In paving and decking each piece gives up half of this at every edge and the sheet below grows
// by half, so the outer rim is as wide as the joints.
constexpr float kJoint = 0.14f;

// Multiplying a colour by itself lowers weak channels more than strong ones (0.5 becomes 0.25, but
// 0.9 becomes 0.81), so dark stones get richer rather than greyer.
Color Weathered(Color color, Vec3 place) {
    const float tone = Noise(place);
    return tone > 0 ? Lighter(color, 0.24f * tone) : Lerp(color, color * color, -0.2f * tone);
}

Color Grout(Color color) {
    return Darker(color * Lighter(color, 0.5f), 0.08f);
}

// Rounds to whole tiles, so callers stretch the tile a little: 20 by 12 with tiles of 5 gives 4 by
// 2, and cells of 5 by 6. The minimum of 1 keeps their divisions by the count valid.
glm::ivec2 Tiles(Vec2 size, float tile) {
    return glm::max(glm::ivec2{glm::round(size / tile)}, 1);
}

// All bands share one height, so each must end where the next begins: 0.4, then 0.4 + 0.45 = 0.85,
// then 0.85 + 0.22 = 1.07. Change a width and the later insets have to follow.
Shape MatOf(const std::function<Outline(float)>& inset, Color color) {
    const Shape rings = Border(inset(0), 0.4f, Darker(color, 0.25f)) + Border(inset(0.4f), 0.45f, color) +
                        Border(inset(0.85f), 0.22f, Lighter(color, 0.85f));
    return (rings + Decal(inset(1.07f), color)).Up(6 * kLayer);
}

}  // namespace

Shape Lawn(Vec2 size, Color color, float tile) {
    const glm::ivec2 count = Tiles(size, tile);
    const Vec2 cell = size / Vec2{count};
    // Every other square lies on a sheet of the first colour, which is a hair below the ground and a layer
    // below the squares: the same checker in half the triangles.
    Shape lawn = Rect(size, color).Up(-0.9f * kLayer);
    const Shape square = Rect(cell, Lerp(color, color * color, 0.2f));
    for (int x = 0; x < count.x; ++x) {
        for (int z = 1 - x % 2; z < count.y; z += 2) {
            const Vec2 place = (Vec2{x, z} + 0.5f) * cell - size / 2.0f;
            lawn += square.At(place.x, 0, place.y);
        }
    }
    return lawn;
}

Shape Surroundings(Vec2 size, float reach, Color color) {
    const Vec2 half = size / 2.0f;
    // Each side is a trapezoid whose slanted ends run from a lawn corner to the outer corner, so
    // the four meet without overlapping. `reach` is measured from the centre and must exceed both
    // halves of `size`.
    return Decal({{half.x, -half.y}, {reach, -reach}, {reach, reach}, half}, color).MirroredX() +
           Decal({{-half.x, half.y}, {-reach, reach}, {reach, reach}, half}, color).MirroredZ();
}

Shape Paving(Vec2 size, Color color, float tile) {
    const glm::ivec2 count = Tiles(size, tile);
    const Vec2 step = size / Vec2{count};
    Shape paving = Rect(size + kJoint, Grout(color)).Up(kLayer);
    for (int row = 0; row < count.x; ++row) {
        // Every other row starts with half a stone.
        for (int i = 0; i < count.y + row % 2; ++i) {
            const float start = (i - 0.5f * (row % 2)) * step.y;
            // Clipping trims the shifted rows to the edge. With a length of 10 and a step of 2.5,
            // an odd row has five stones: 0 to 1.25, three whole ones, and 8.75 to 10.
            const float from = std::max(0.0f, start), to = std::min(size.y, start + step.y);
            const Vec3 center{(row + 0.5f) * step.x - size.x / 2, 2 * kLayer, (from + to - size.y) / 2};
            paving += Rect(Vec2{step.x, to - from} - kJoint, Weathered(color, center)).At(center);
        }
    }
    return paving;
}

Shape RoundPaving(float radius, Color color, Color accent) {
    const int rings = std::max(2, int(radius / 1.9f));
    const float width = radius / rings;
    Shape stones = Disc(width - kJoint / 2, accent, 12);
    for (int ring = 1; ring < rings; ++ring) {
        // Six more stones per ring keep pace with the growing circumference, so stones stay about
        // as wide as they are deep.
        const int count = 4 + 6 * ring;
        const float inner = ring * width + kJoint / 2, outer = inner + width - kJoint;
        const auto corner = [&](float distance, float side) {
            // Dividing the joint by the distance turns a length into an angle, which keeps the gap
            // equally wide at the inner and outer corners. The centre is a plain disc, so the
            // distance is never 0 here.
            const float angle = side * (kPi / count - kJoint / 2 / distance);
            return distance * Vec2{std::sin(angle), std::cos(angle)};
        };
        for (int i = 0; i < count; ++i) {
            stones += Decal({corner(inner, -1), corner(inner, 1), corner(outer, 1), corner(outer, -1)},
                            Weathered(ring == rings - 1 ? accent : color, {ring, i, 0}))
                          .Turned(360.0f * i / count);
        }
    }
    return Disc(radius + kJoint, Grout(color), 40).Up(4 * kLayer) + stones.Up(5 * kLayer);
}

Shape Footpath(const Path& points, float width, Color color) {
    const Path path = Spline(points, 6);
    Shape shape =
        Ribbon(path, width + 0.8f, Grout(color)).Up(kLayer) + Ribbon(path, width, color).Up(2 * kLayer);
    // Adding to `i` instead of subtracting from the unsigned size keeps an empty path from
    // wrapping round.
    for (std::size_t i = 1; i + 1 < path.size(); i += 2) {
        const Vec3 point = path[i];
        const Vec3 offset = Vec3{Noise(point, 1), 0, Noise(point, 2)} * (width * 0.27f);
        shape +=
            Disc(0.4f + 0.15f * Noise(point), Lighter(color, 0.45f), 6).At(point + offset).Up(3 * kLayer);
    }
    return shape;
}

Shape SteppingStones(const Path& points, Color color) {
    constexpr float kStride = 2.7f;
    Shape stones;
    // An infinite distance lets the first point through, so a stone always marks the start.
    Vec3 last{INFINITY};
    for (Vec3 point : Spline(points, 40)) {
        if (glm::distance(point, last) < kStride) continue;
        last = point;
        const Shape stone = Disc(1.2f, Darker(kGrass, 0.2f), 7).Up(kLayer) +
                            Disc(1.05f, Weathered(color, point), 7).Up(2 * kLayer);
        // Squashed before it is turned, so the ovals point in different directions.
        stones += stone.Scaled(1, 1, 0.85f).Turned(180 * Noise(point)).At(point);
    }
    return stones;
}

Shape Road(float length, float width) {
    return Rect({length, width}, Rgb(0x7C82A8)).Up(kLayer) +
           Rect({3.5f, 0.5f}, kPanel).Repeated(int(length / 7), {7, 0, 0}).Up(2 * kLayer) +
           Rect({length, 0.7f}, kSteel).At(0, 3 * kLayer, width / 2).MirroredZ();
}

Shape Decking(Vec2 size, Color color) {
    const int count = Tiles(size, 1.3f).x;
    const float step = size.x / count;
    Shape deck = Rect(size + kJoint, Grout(color)).Up(kLayer);
    for (int i = 0; i < count; ++i) {
        const Vec3 center{(i + 0.5f) * step - size.x / 2, 2 * kLayer, 0};
        deck += Rect(Vec2{step, size.y} - kJoint, Weathered(color, center)).At(center);
    }
    return deck;
}

Shape Mat(Vec2 size, Color color) {
    // The corner radius shrinks with the inset, which keeps the bands equally wide round the
    // corners.
    return MatOf([&](float inset) { return RoundedRect(size - 2 * inset, 1.6f - inset); }, color);
}

Shape RoundMat(float radius, Color color) {
    return MatOf([&](float inset) { return Circle(radius - inset, 32); }, color);
}

}  // namespace brawn::art
