// Primitives that are spun about an axis or swept along a path.

#include "art/kit/shapes.h"

namespace brawn::art {
namespace {

/// The cosine of the sharpest corner of a profile that is still shaded smoothly.
constexpr float kCrease = 0.3f;

// Joins the last two rings of `sides` vertices.
void JoinRings(Shape& shape, int sides) {
    // The two rings must have been added last, with their vertices in the same order. Where one
    // has shrunk to a point, `Join` drops the empty triangles and a fan remains.
    const auto upper = std::uint32_t(shape.vertices.size() - sides), lower = upper - sides;
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        shape.Join(lower + i, lower + next, upper + next);
        shape.Join(lower + i, upper + next, upper + i);
    }
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, float(i) / steps));
        points.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

// Takes a shape that stands on the origin and points it from one place at another.
Shape Aimed(const Shape& shape, Vec3 from, Vec3 to) {
    // The two places must differ, or the direction cannot be normalised.
    return shape.Transformed(Transform{from, Quat{kUp, glm::normalize(to - from)}}.Matrix());
}

}  // namespace

Shape Lathe(const Outline& profile, Color color, int sides) {
    const int last = int(profile.size()) - 1;
    // In a closed profile, such as a torus, the first and last segments count as neighbours at the
    // seam.
    const bool closed = glm::distance(profile.front(), profile.back()) < 1e-4f;
    // As long as its segment, so that a wide face stays flat and its bevel takes up the curve.
    const auto outward = [&](int segment) {
        // In an open profile an end segment becomes its own neighbour, which leaves its normal
        // unchanged.
        segment = closed ? (segment + last) % last : std::clamp(segment, 0, last - 1);
        const Vec2 along = profile[segment + 1] - profile[segment];
        // Faces away from the axis on a segment that goes up, which is why profiles are listed
        // from the bottom.
        return Vec2{along.y, -along.x};
    };
    Shape shape;
    for (int segment = 0; segment < last; ++segment) {
        const Vec2 own = outward(segment);
        // A cone with no top radius has such an empty segment at its tip.
        if (glm::length(own) < 1e-6f) continue;
        // A segment gets rings of its own at both ends, so a sharp corner can hold two normals.
        for (int end : {0, 1}) {
            const Vec2 point = profile[segment + end], other = outward(segment + end * 2 - 1);
            // This allows turns of up to about 72 degrees: the 45 of a bevel is smooth, the 90 of
            // a plain rim is creased.
            const bool smooth = glm::dot(own, other) > kCrease * glm::length(own) * glm::length(other);
            Vec2 normal = glm::normalize(smooth ? own + other : own);
            const bool onAxis = point.x < 1e-4f;
            // At a flat pole one normal, straight up or down, replaces a different one per side.
            // The tip of a steep cone keeps its slanted normals.
            if (onAxis && std::abs(normal.y) > 0.75f) normal = {0, glm::sign(normal.y)};
            for (int i = 0; i < sides; ++i) {
                const float angle = 2 * kPi * i / sides;
                // Starts at +z and turns toward +x, the way `Shape::Gored` measures its wedges.
                const Vec3 out{std::sin(angle), 0, std::cos(angle)};
                shape.vertices.push_back(
                    {out * (onAxis ? 0 : point.x) + kUp * point.y, out * normal.x + kUp * normal.y, color});
            }
        }
        JoinRings(shape, sides);
    }
    return shape;
}

Shape Cylinder(float radius, float height, Color color, int sides, float bevel) {
    if (bevel <= 0) return Cone(radius, height, color, sides, radius);
    bevel = std::min({bevel, radius * 0.9f, height * 0.45f});
    const float inner = radius - bevel;
    return Lathe(
        {{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, color,
        sides);
}

Shape Cone(float radius, float height, Color color, int sides, float topRadius) {
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, color, sides);
}

Shape Dome(float radius, Color color, int sides) {
    Outline profile = Arc({0, 0}, radius, 0, 90, std::max(2, (sides + 2) / 4));
    // The added centre closes the underside with a disc.
    profile.insert(profile.begin(), Vec2{0});
    return Lathe(profile, color, sides);
}

Shape Sphere(float radius, Color color, int sides) {
    // 10 sides give 6 - 1 = 5 steps: two fans of 10 triangles and three bands of 20 make 80.
    Shape shape =
        Lathe(Arc({0, 0}, radius, -90, 90, std::max(3, (sides + 3) / 2 - sides / 10)), color, sides);
    for (Shape::Vertex& vertex : shape.vertices) vertex.normal = vertex.position / radius;
    return shape;
}

Shape Blob(float radius, Color color, int seed, int sides) {
    // Roughening leaves the normals alone, so the lumps are shaded like the plain sphere.
    return Sphere(radius, color, sides).Roughened(radius * 0.09f, seed);
}

Shape Torus(float radius, float thickness, Color color, int sides, int tubeSides) {
    // The arc goes out along the bottom and back over the top to where it began, so `Lathe` sees a
    // closed profile that faces outward. `thickness` must be less than `radius`.
    return Lathe(Arc({radius, 0}, thickness, -180, 180, tubeSides), color, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Tube({from, to}, radius, color, sides);
}

Shape Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    const int steps = std::max(2, sides / 4);
    Outline profile = Arc({0, 0}, radius, -90, 0, steps);
    // The gap between the two arcs becomes the straight side.
    for (Vec2 point : Arc({0, glm::distance(from, to)}, radius, 0, 90, steps)) profile.push_back(point);
    return Aimed(Lathe(profile, color, sides), from, to);
}

Shape Tube(const Path& path, float radius, Color color, int sides, float endRadius) {
    const int last = int(path.size()) - 1;
    Shape shape, caps;
    Vec3 side{0};
    for (int i = 0; i <= last; ++i) {
        // The mean direction of both segments tilts the ring halfway into a bend. At the ends
        // clamping makes one difference zero, so this relies on `Normalized` accepting a zero
        // vector.
        const Vec3 along = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                      Normalized(path[i] - path[std::max(i - 1, 0)]));
        // On a steep path, up would be nearly parallel to it and leave no usable side.
        if (i == 0) side = std::abs(along.y) < 0.9f ? kUp : kRight;
        // Carrying the last ring's side along keeps the tube from twisting.
        side = Normalized(side - along * glm::dot(side, along));
        const float here = endRadius < 0 ? radius : Lerp(radius, endRadius, float(i) / last);
        const bool isEnd = i == 0 || i == last;
        for (int k = 0; k < sides; ++k) {
            const float angle = 2 * kPi * k / sides;
            const Vec3 out = side * std::cos(angle) + glm::cross(along, side) * std::sin(angle);
            shape.vertices.push_back({path[i] + out * here, out, color});
            if (!isEnd) continue;
            // Caps have vertices of their own with flat normals, so the rim stays sharp. The fan
            // starts at `index - k`, the cap's first vertex.
            const auto index = std::uint32_t(caps.vertices.size());
            caps.vertices.push_back({path[i] + out * here, i == 0 ? -along : along, color});
            if (k >= 2) caps.Join(index - k, index - 1, index);
        }
        if (i > 0) JoinRings(shape, sides);
    }
    return shape + caps;
}

Path Spline(const Path& points, int steps) {
    const int last = int(points.size()) - 1;
    Path path;
    for (int i = 0; i < last; ++i) {
        // A Catmull-Rom curve from `b` to `c`, with `a` and `d` shaping the bend. At the ends of
        // the path the end point stands in for the neighbour it lacks.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1],
                   d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            path.push_back(
                b +
                0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // The pieces stop short of t 1, so the last point is added here: 3 points in 4 steps give 2 *
    // 4 + 1 = 9.
    path.push_back(points.back());
    return path;
}

Path Sag(Vec3 from, Vec3 to, float drop, int steps) {
    Path path;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        // The parabola is 0 at both ends and `drop` in the middle; a quarter of the way along it
        // is 0.75 of `drop`.
        path.push_back(Lerp(from, to, t) - kUp * (4 * drop * t * (1 - t)));
    }
    return path;
}

Outline Circle(float radius, int sides) {
    Outline points = Arc({0, 0}, radius, 0, 360, sides);
    // The arc ends where it starts, and a repeated point would make an edge with no length and so
    // no normal.
    points.pop_back();
    return points;
}

Outline RoundedRect(Vec2 size, float radius, int cornerSteps) {
    // Stopping at 0.49 leaves a short straight piece between arcs, so that their end points do not
    // meet.
    radius = std::min(radius, std::min(size.x, size.y) * 0.49f);
    Outline points;
    float angle = 0;
    for (Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (Vec2 point : Arc(corner * (size / 2.0f - radius), radius, angle, angle + 90, cornerSteps)) {
            points.push_back(point);
        }
        angle += 90;
    }
    return points;
}

Outline Star(float radius, float innerRadius, int points) {
    Outline outline = Arc({0, 0}, 1, 90, 450, points * 2);
    outline.pop_back();
    // The arc starts at 90 degrees, so the first tip points up. Even points are tips and odd ones
    // notches.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : radius;
    return outline;
}

}  // namespace brawn::art
