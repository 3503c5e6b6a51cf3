/*
 * Turns flat shapes and strokes into coloured meshes that hug a head. Each shape becomes a row of
 * rungs, which `Ladder` divides into a grid, projects onto the skull and joins with triangles.
 * Each ladder floats a little higher than the last, so the order of calls decides what covers
 * what. `BothSides` sets the side and layer that `Ladder` reads.
 */
#include "art/characters/face_paint.h"

namespace brawn::art {
namespace {

constexpr int kColumns = 10;
constexpr float kFirstLift = 0.002f;
constexpr float kLayerLift = 0.0005f;
/// Any longer, and a flat piece would sink into the curve of the head.
constexpr float kLongestRung = 0.022f;

/// From 0 to 1, in finer steps at both ends, where outlines turn fastest.
float Column(int index) {
    return (1 - std::cos(kPi * float(index) / kColumns)) / 2;
}

std::vector<std::pair<Vec2, Vec2>> Rungs(const Patch& patch) {
    std::vector<std::pair<Vec2, Vec2>> rungs;
    for (int i = 0; i <= kColumns; ++i) {
        const float x = Lerp(patch.left, patch.right, Column(i));
        // Where the curves cross, the rung shrinks to a point instead of turning over and flipping
        // its triangles.
        rungs.push_back({{x, std::min(patch.bottom(x), patch.top(x))}, {x, patch.top(x)}});
    }
    return rungs;
}

}  // namespace

Patch Patch::Oval(Vec2 center, Vec2 radii) {
    const auto half = [=](float x) {
        const float across = (x - center.x) / radii.x;
        // Rounding can put x just beyond the radius, and the root would then be NaN.
        return radii.y * std::sqrt(std::max(1 - across * across, 0.0f));
    };
    return {center.x - radii.x, center.x + radii.x, [=](float x) { return center.y - half(x); },
            [=](float x) { return center.y + half(x); }};
}

Patch Patch::Crescent(Vec2 from, Vec2 to, float topSag, float bottomSag) {
    const auto curve = [=](float sag) {
        return [=](float x) {
            const float t = InverseLerp(from.x, to.x, x);
            // The sag is 0 at the corners and full in the middle. The power makes it fuller than a
            // parabola: a quarter of the way along it is 0.82, not 0.75. A negative sag arches
            // upward.
            return Lerp(from.y, to.y, t) - sag * std::pow(4 * t * (1 - t), 0.7f);
        };
    };
    return {from.x, to.x, curve(bottomSag), curve(topSag)};
}

Patch Patch::Under(Vec2 point, float slope) const {
    return Inside({left, right, bottom, [=](float x) { return point.y + slope * (x - point.x); }});
}

Patch Patch::Inside(const Patch& other) const {
    Patch both{std::max(left, other.left), std::min(right, other.right),
               [a = bottom, b = other.bottom](float x) { return std::max(a(x), b(x)); },
               [a = top, b = other.top](float x) { return std::min(a(x), b(x)); }};
    // Trims the ends where nothing is left between the curves, so that the closely spaced end
    // columns are not wasted.
    constexpr float kStep = 2e-4f;
    while (both.left < both.right && both.top(both.left) < both.bottom(both.left)) both.left += kStep;
    while (both.left < both.right && both.top(both.right) < both.bottom(both.right)) both.right -= kStep;
    return both;
}

void FacePaint::Fill(const Patch& patch, Color color) {
    Ladder(Rungs(patch), color);
}

void FacePaint::FillOutlined(const Patch& patch, Color color, float width, Color line) {
    auto rungs = Rungs(patch);
    Bounds box;
    for (const auto& [bottom, top] : rungs) box.Include({bottom, 0}), box.Include({top, 0});
    // Adds `width` on each side of the box: a patch 0.072 wide with a line of 0.003 grows by
    // 1.083, to 0.078. A patch without width or height would divide by zero.
    const Vec2 center = box.Center(), growth = 1.0f + 2 * width / Vec2{box.Size()};
    for (auto& [bottom, top] : rungs) {
        bottom = center + (bottom - center) * growth;
        top = center + (top - center) * growth;
    }
    // The line is a whole, larger shape; the patch then covers its middle.
    Ladder(rungs, line);
    Fill(patch, color);
}

void FacePaint::Stroke(Vec2 from, Vec2 via, Vec2 to, float fromWidth, float toWidth, Color color) {
    std::vector<std::pair<Vec2, Vec2>> rungs;
    const auto rung = [&](float t, float overhang, float narrowing) {
        // Points on a quadratic curve. `via` must differ from both ends, or the direction there
        // has no length to normalise.
        const Vec2 a = Lerp(from, via, t), b = Lerp(via, to, t);
        const Vec2 along = glm::normalize(b - a) * Lerp(fromWidth, toWidth, t) / 2.0f;
        const Vec2 middle = Lerp(a, b, t) + along * overhang, across = Vec2{-along.y, along.x} * narrowing;
        rungs.push_back({middle - across, middle + across});
    };
    constexpr int kPieces = 7;
    rung(0, -0.85f, 0.45f);
    for (int i = 0; i <= kPieces; ++i) rung(float(i) / kPieces, 0, 1);
    rung(1, 0.85f, 0.45f);
    Ladder(rungs, color);
}

void FacePaint::BothSides(const std::function<void(float)>& draw) {
    const int layer = layer_;
    for (const float side : {1.0f, -1.0f}) {
        side_ = side;
        // The left starts again from the right's first layer, and later shapes continue from where
        // the left stopped.
        layer_ = layer;
        draw(side);
    }
    side_ = 1;
}

void FacePaint::Ladder(const std::vector<std::pair<Vec2, Vec2>>& rungs, Color color) {
    float longest = 0;
    for (const auto& [bottom, top] : rungs) longest = std::max(longest, glm::distance(bottom, top));
    // Enough rows for the longest rung, used in every column to keep the grid regular: 0.05 gives
    // 3 rows of 0.017.
    const auto rows = std::uint32_t(longest / kLongestRung) + 1;
    const float lift = kFirstLift + kLayerLift * float(layer_++);

    for (std::size_t column = 0; column < rungs.size(); ++column) {
        for (std::uint32_t row = 0; row <= rows; ++row) {
            const Vec2 at = Lerp(rungs[column].first, rungs[column].second, float(row) / float(rows));
            const Vec3 point = sdf::Trace(skull_, {at.x * side_, at.y, 0.3f}, -kForward);
            const Vec3 normal = sdf::Normal(skull_, point);
            const auto here = std::uint32_t(mesh_.positions.size());
            mesh_.positions.push_back(point + normal * lift);
            // Lit as if turned up to the sun, so that eyes and teeth stay bright.
            mesh_.normals.push_back(glm::normalize(normal + kUp * 0.8f));
            mesh_.colors.push_back(color);
            if (column == 0 || row == 0) continue;
            // Vertices are stored column by column, so the same row of the previous column is
            // `rows + 1` back.
            std::uint32_t below = here - 1, before = here - rows - 1;
            const std::uint32_t across = before - 1;
            // Mirroring reverses the winding, and this swap turns it back.
            if (side_ < 0) std::swap(below, before);
            mesh_.indices.insert(mesh_.indices.end(), {across, below, here, across, here, before});
        }
    }
}

}  // namespace brawn::art
