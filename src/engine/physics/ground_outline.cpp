/*
 * Works out how near two convex shapes on the ground come, and builds their hulls, grown outlines
 * and overlaps. NearestPoints measures between the bare cores and then takes off the skins. Grown
 * turns a skin into real corners instead, because Clipped knows only corners. Hull and clipping
 * both rest on the sign of Cross, positive for a left turn, so what ConvexHull returns is in the
 * order that Clipped expects.
 */
#include "engine/physics/ground_outline.h"

#include <algorithm>

namespace brawn {
namespace {

/// A skin is turned into this many corners round each corner that it rounds.
constexpr int kSkinCorners = 8;

Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    // An outline of one corner yields a segment without length; its nearest point is that corner.
    const float t = length2 > 0 ? glm::clamp(glm::dot(point - from, along) / length2, 0.0f, 1.0f) : 0;
    return from + along * t;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool HasEdges(const GroundOutline& outline) {
    return std::ranges::any_of(
        outline.corners, [&](Vec2 corner) { return glm::distance(corner, outline.corners.front()) > 1e-4f; });
}

/// Whether some edge of `a` has all of `b` on its far side.
bool Separates(const GroundOutline& a, const GroundOutline& b) {
    const std::size_t n = a.corners.size();
    const Vec2 middle = a.Middle();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 from = a.corners[i], edge = a.corners[(i + 1) % n] - from;
        if (glm::length(edge) < 1e-4f) continue;
        Vec2 out{edge.y, -edge.x};
        // Turned away from the middle, so the corners may run either way round.
        if (glm::dot(out, middle - from) > 0) out = -out;
        if (std::ranges::all_of(b.corners, [&](Vec2 c) { return glm::dot(c - from, out) > 0; })) return true;
    }
    return false;
}

/// Whether the cores stand apart: some edge of one has all of the other on its far side. Two round things
/// stand apart unless their middles meet, which the gap then tells.
bool Apart(const GroundOutline& a, const GroundOutline& b) {
    // Without edges neither shape could separate the other, and two circles would count as
    // overlapping at every distance.
    if (!HasEdges(a) && !HasEdges(b)) return true;
    return Separates(a, b) || Separates(b, a);
}

}  // namespace

Vec2 GroundOutline::Middle() const {
    Vec2 middle{0};
    for (const Vec2 corner : corners) middle += corner / float(corners.size());
    return middle;
}

Nearest NearestPoints(const GroundOutline& a, const GroundOutline& b) {
    Nearest nearest{INFINITY, a.Middle(), b.Middle()};
    // Between convex cores that stand apart, the shortest way starts at a corner of at least one
    // of them, so testing the corners of each against the edges of the other finds it.
    for (const bool fromA : {true, false}) {
        const GroundOutline& from = fromA ? a : b;
        const GroundOutline& to = fromA ? b : a;
        const std::size_t n = to.corners.size();
        for (const Vec2 corner : from.corners) {
            for (std::size_t i = 0; i < n; ++i) {
                const Vec2 on = NearestOnSegment(corner, to.corners[i], to.corners[(i + 1) % n]);
                const float distance = glm::distance(corner, on);
                if (distance >= nearest.gap) continue;
                nearest = fromA ? Nearest{distance, corner, on} : Nearest{distance, on, corner};
            }
        }
    }
    if (nearest.gap > 1e-6f) {
        const Vec2 way = (nearest.onB - nearest.onA) / nearest.gap;
        nearest.onA += way * a.radius;
        nearest.onB -= way * b.radius;
    }
    // The distance to an edge is positive inside a shape too: a square of half size 1 in the
    // middle of one of half size 5 is 4 from its edges, yet the gap must be 0.
    nearest.gap = Apart(a, b) ? std::max(nearest.gap - a.radius - b.radius, 0.0f) : 0;
    return nearest;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    const auto add = [&](Vec2 point, std::size_t floor) {
        while (k >= floor && Cross(hull[k - 1] - hull[k - 2], point - hull[k - 2]) <= 0) --k;
        hull[k++] = point;
    };
    for (const Vec2 point : points) add(point, 2);
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) add(points[i], lower);
    // The upper chain ends on the starting point again, so the last entry goes. Points all in one
    // line leave just two corners.
    hull.resize(k - 1);
    return hull;
}

std::vector<Vec2> Grown(const GroundOutline& outline, float by) {
    const float skin = outline.radius + by;
    if (skin <= 0) return ConvexHull(outline.corners);
    std::vector<Vec2> corners;
    for (const Vec2 corner : outline.corners) {
        for (int i = 0; i < kSkinCorners; ++i) {
            const float angle = 2 * kPi * float(i) / kSkinCorners;
            // The corners lie on the skin's circle, so the sides between them cut slightly inside
            // it, to about 0.92 of the skin at their middles.
            corners.push_back(corner + skin * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return ConvexHull(std::move(corners));
}

std::vector<Vec2> Clipped(std::vector<Vec2> shape, const std::vector<Vec2>& within) {
    for (std::size_t edge = 0; edge < within.size() && !shape.empty(); ++edge) {
        const Vec2 from = within[edge], along = within[(edge + 1) % within.size()] - from;
        const auto side = [&](Vec2 p) { return Cross(along, p - from); };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 p = shape[i], q = shape[(i + 1) % shape.size()];
            if (side(p) >= 0) kept.push_back(p);
            // Adds the crossing point where a side passes the edge: sides of 3 and -1 put it three
            // quarters of the way to q. The signs differ, so the divisor is never zero.
            if ((side(p) >= 0) != (side(q) >= 0))
                kept.push_back(p + (q - p) * (side(p) / (side(p) - side(q))));
        }
        shape = std::move(kept);
    }
    return shape;
}

}  // namespace brawn
