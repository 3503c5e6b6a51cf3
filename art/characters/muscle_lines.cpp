/*
 * Draws each stroke as a thin strip of triangles just over the skin. `Strokes` gives rough curves
 * for the body type, `Follow` moves them into the creases of the huge body, and `Draw` lays a pair
 * of edge vertices at each point. `SkinUnder` finds those vertices by blending the corners of the
 * skin triangle below, so they carry the lanky shape and the bone weights with them.
 */
#include "art/characters/muscle_lines.h"

#include "art/characters/anatomy.h"

namespace brawn::art {
namespace {

constexpr Color kPen = Rgb(0xA86C6E);
// A stroke has one point more than it has pieces; `Follow` and `Draw` both rely on that.
constexpr int kPieces = 7;

/// A curve near the right side of the huge body. It is drawn in the deepest crease close by.
struct Stroke {
    // Control points of a quadratic curve, so it bends toward `via` without passing through it. A
    // `via.x` of exactly 0 marks a stroke on the midline, which is neither slid sideways nor
    // mirrored.
    Vec3 from, via, to;
    /// On the huge body.
    float width = 0.01f;
    /// The share of that width which the lanky body has already.
    float atFirst = 0;
};

// The early returns sort the types: a woman gets no strokes, a heavy the two of the chest, and a
// fighter all of them.
std::vector<Stroke> Strokes(BodyType type) {
    std::vector<Stroke> strokes;
    const auto onArm = [&](Vec3 from, Vec3 via, Vec3 to) {
        strokes.push_back({FromArm(from), FromArm(via), FromArm(to)});
    };
    if (type == BodyType::Woman) return strokes;

    // Under the chest, and down the breastbone.
    const float fat = type == BodyType::Heavy ? 0.035f : 0;
    strokes.push_back(
        {{0.01f, 1.225f, 0.165f + fat}, {0.13f, 1.15f, 0.16f + fat}, {0.245f, 1.24f, 0.1f}, 0.02f, 0.2f});
    strokes.push_back({{0, 1.385f, 0.15f}, {0, 1.3f, 0.21f}, {0, 1.21f, 0.17f + fat}});
    if (type == BodyType::Heavy) return strokes;

    strokes.insert(strokes.end(),
                   {// The abs: between, across and beside them.
                    {{0, 1.2f, 0.16f}, {0, 1.08f, 0.145f}, {0, 0.95f, 0.12f}},
                    {{0.004f, 1.097f, 0.145f}, {0.045f, 1.092f, 0.145f}, {0.09f, 1.1f, 0.125f}, 0.008f},
                    {{0.004f, 1.022f, 0.13f}, {0.045f, 1.018f, 0.13f}, {0.088f, 1.026f, 0.11f}, 0.008f},
                    {{0.108f, 1.16f, 0.135f}, {0.112f, 1.05f, 0.1f}, {0.085f, 0.95f, 0.1f}, 0.008f},
                    // The spine, the shoulder blade, and the lat.
                    {{0, 1.43f, -0.14f}, {0, 1.25f, -0.2f}, {0, 0.96f, -0.12f}, 0.011f, 0.2f},
                    {{0.03f, 1.24f, -0.17f}, {0.12f, 1.16f, -0.17f}, {0.225f, 1.27f, -0.14f}, 0.012f},
                    {{0.11f, 1.15f, -0.15f}, {0.105f, 1.07f, -0.125f}, {0.095f, 0.99f, -0.1f}, 0.008f}});
    // Below the shoulder in front and behind, and between biceps and triceps.
    onArm({0.055f, -0.035f, 0.1f}, {0.11f, 0.03f, 0.125f}, {0.15f, 0.095f, 0.04f});
    onArm({0.055f, -0.03f, -0.125f}, {0.11f, 0.03f, -0.145f}, {0.15f, 0.095f, -0.06f});
    onArm({0.15f, 0.09f, -0.015f}, {0.2f, 0.085f, -0.018f}, {0.26f, 0.065f, -0.022f});
    return strokes;
}

/// Points on the body along the stroke, each slid sideways into the crease.
std::vector<Vec3> Follow(const Stroke& stroke, const sdf::Distance& body) {
    std::vector<Vec3> points;
    for (int i = 0; i <= kPieces; ++i) {
        const float t = float(i) / kPieces;
        // `a` and `b` are the two inner points of the curve's construction; their difference also
        // gives its direction at t, which is used below.
        const Vec3 a = Lerp(stroke.from, stroke.via, t), b = Lerp(stroke.via, stroke.to, t);
        const Vec3 start = sdf::Project(body, Lerp(a, b, t));
        const Vec3 across = Normalized(glm::cross(b - a, sdf::Normal(body, start, 0.02f)));
        Vec3 best = start;
        float leastRoom = INFINITY;
        // Tries 17 places, up to 0.016 to either side. On the midline the loop doesn't run and the
        // starting point stands.
        for (int step = -8; step <= 8 && stroke.via.x > 0; ++step) {
            const Vec3 point = sdf::Project(body, start + across * (0.002f * float(step)));
            // A point 0.02 above flat skin has 0.02 of room; in a crease the walls are nearer and
            // it has less. Sliding costs a tenth of the way, up to about 0.0016, so a slightly
            // deeper crease far off doesn't win.
            const float room =
                body(point + sdf::Normal(body, point) * 0.02f) + 0.1f * glm::distance(point, start);
            if (room < leastRoom) leastRoom = room, best = point;
        }
        points.push_back(best);
    }
    // Evens out jumps between neighbours that settled in different places. The ends stay where
    // they are.
    for (int i = 1; i < kPieces; ++i)
        points[i] = Lerp(points[i], (points[i - 1] + points[i + 1]) / 2.0f, 0.4f);
    return points;
}

/// The place on the bare huge body that lies under `point`; none where it is dressed.
std::optional<Figure::Vertex> SkinUnder(const Figure& figure, Vec3 point, Vec3 normal) {
    std::optional<Figure::Vertex> found;
    // Skin further than this from the point, along the normal, doesn't count.
    float nearest = 0.03f;
    for (const auto& [corners, slot] : figure.triangles) {
        const auto &a = figure.vertices[corners[0]], &b = figure.vertices[corners[1]],
                   &c = figure.vertices[corners[2]];
        const Vec3 origin = a.huge.position;
        // The height test is a cheap way to skip most triangles before the matrix work. It looks
        // at the first corner alone, so it assumes that triangles are smaller than 0.12.
        if (slot != kSkinSlot || std::abs(origin.y - point.y) > 0.12f) continue;
        // Solves point = origin + x * ab + y * ac + z * normal, so x and y are the shares of b and
        // c, and z is the height above the triangle.
        const glm::mat3 frame{b.huge.position - origin, c.huge.position - origin, normal};
        // The determinant is positive where the triangle faces along the normal. This drops the
        // far side of the body and slivers that have no usable inverse.
        if (glm::determinant(frame) < 1e-8f) continue;
        const Vec3 at = glm::inverse(frame) * (point - origin);
        if (at.x < 0 || at.y < 0 || at.x + at.y > 1 || std::abs(at.z) >= nearest) continue;
        nearest = std::abs(at.z);
        // Gives a, b and c the shares 1 - x - y, x and y. For x = 0.2 and y = 0.5 the inner mix is
        // 0.4, which the outer one halves to 0.2 for b, leaving 0.3 for a. The lower limit avoids
        // dividing by zero at corner c.
        found = Mix(Mix(a, b, at.x / std::max(1 - at.y, 1e-6f)), c, at.y);
    }
    return found;
}

void Draw(Figure& figure, const Figure& skin, const std::vector<Vec3>& points, const Stroke& stroke,
          const sdf::Distance& body) {
    std::optional<std::uint32_t> previous;
    for (int i = 0; i <= kPieces; ++i) {
        const Vec3 normal = sdf::Normal(body, points[i], 0.02f);
        const Vec3 along = points[std::min(i + 1, kPieces)] - points[std::max(i - 1, 0)];
        // Swells in the middle and tapers to the ends. The floor of 0.02 leaves about 14% of the
        // width there, so the two edges don't coincide on the huge body.
        const float swell = std::sqrt(std::max(std::sin(kPi * float(i) / kPieces), 0.02f));
        const Vec3 half = Normalized(glm::cross(normal, along)) * (stroke.width * swell / 2);
        auto left = SkinUnder(skin, points[i] + half, normal),
             right = SkinUnder(skin, points[i] - half, normal);
        // If either edge lies over clothes the strip breaks off, and it starts anew at the next
        // bare point.
        if (!left || !right) {
            previous.reset();
            continue;
        }
        const Figure::Vertex middle = Mix(*left, *right, 0.5f);
        const auto first = std::uint32_t(figure.vertices.size());
        for (Figure::Vertex edge : {*left, *right}) {
            // With `atFirst` at 0 both edges fall on the middle and the stroke has no width on the
            // lanky body; 0.2 leaves a fifth of the skin's own distance.
            edge.lanky = {Lerp(middle.lanky.position, edge.lanky.position, stroke.atFirst),
                          middle.lanky.normal};
            edge.huge.normal = normal;
            // Shared weights make both edges follow the bones alike, so the strip keeps its width
            // when the body bends.
            edge.weights = middle.weights;
            edge.tint = kPen;
            edge.Lift(0.002f, 0.004f);
            figure.Add(edge);
        }
        if (previous) {
            figure.triangles.push_back({{*previous, *previous + 1, first}});
            figure.triangles.push_back({{first, *previous + 1, first + 1}});
        }
        previous = first;
    }
}

}  // namespace

// Has to run after dressing, since it is the triangles still in the skin's slot that can take a
// line.
void DrawMuscleLines(Figure& figure, BodyType type) {
    const sdf::Distance body = Anatomy{type, 1};
    // `Draw` adds to `figure`, so the search uses a copy from before the first stroke and never
    // finds the lines themselves.
    const Figure skin = figure;
    for (const Stroke& stroke : Strokes(type)) {
        std::vector<Vec3> points = Follow(stroke, body);
        Draw(figure, skin, points, stroke, body);
        if (stroke.via.x == 0) continue;
        // `Draw` works out the normals and sides afresh from the mirrored points, so this strip
        // faces outward as well.
        for (Vec3& point : points) point.x = -point.x;
        Draw(figure, skin, points, stroke, body);
    }
}

}  // namespace brawn::art
