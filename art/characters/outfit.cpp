#include "art/characters/outfit.h"

#include <map>
#include <set>

#include "art/characters/anatomy.h"

namespace brawn::art {
namespace {

using Index = std::uint32_t;
using Edge = std::pair<Index, Index>;

constexpr Color kUnderHem = Rgb(0x6A6690);

/// The part of the body that lies inside all of these solids. Each is cut along separately, so corners stay
/// sharp.
using Region = std::vector<sdf::Distance>;

struct Garment {
    Region region;
    BodySlot slot;
    /// How far it stands off the lanky (x) and the huge (y) body.
    std::function<Vec2(Vec3)> thickness;
    /// Parts of it that take the trim's colour.
    std::vector<Region> trims;
};

bool Holds(const Region& region, Vec3 point, float margin = 0) {
    return std::ranges::all_of(region, [&](const sdf::Distance& bound) { return bound(point) < margin; });
}

bool Holds(const Region& region, const Figure& figure, const Figure::Triangle& triangle) {
    // Averaging the distances agrees with the cuts, which are straight within a triangle.
    return std::ranges::all_of(region, [&](const sdf::Distance& bound) {
        float sum = 0;
        for (const Index corner : triangle.corners) sum += bound(figure.vertices[corner].Middle());
        return sum < 0;
    });
}

/// Skin slides a little as it grows, which would make a hem wavy at both ends of the range.
void Straighten(Vec3& position, const sdf::Distance& hem) {
    constexpr float kFarthest = 0.012f;
    const sdf::Distance bothSides = sdf::Mirrored(hem);
    position -= sdf::Normal(bothSides, position) * std::clamp(bothSides(position), -kFarthest, kFarthest);
}

/// Splits the triangles that cross `hem`, wherever it borders `region`.
void Cut(Figure& figure, const sdf::Distance& hem, const Region& region) {
    constexpr float kOnHem = 3e-4f;
    std::map<Edge, Index> crossings;
    const auto original = Index(figure.vertices.size());
    const auto crossing = [&](Index a, Index b) -> std::optional<Index> {
        if (a >= original || b >= original) return {};
        if (a > b) std::swap(a, b);
        if (const auto known = crossings.find({a, b}); known != crossings.end()) return known->second;
        const float from = hem(figure.vertices[a].Middle()), to = hem(figure.vertices[b].Middle());
        if (from * to > 0 || std::min(std::abs(from), std::abs(to)) < kOnHem) return {};
        Figure::Vertex vertex = Mix(figure.vertices[a], figure.vertices[b], from / (from - to));
        if (!Holds(region, vertex.Middle(), 0.05f)) return {};
        Straighten(vertex.lanky.position, hem);
        Straighten(vertex.huge.position, hem);
        return crossings[{a, b}] = figure.Add(vertex);
    };
    for (std::size_t i = 0; i < figure.triangles.size(); ++i) {
        for (int side = 0; side < 3; ++side) {
            Figure::Triangle half = figure.triangles[i];
            const auto middle = crossing(half.corners[side], half.corners[(side + 1) % 3]);
            if (!middle) continue;
            half.corners[side] = figure.triangles[i].corners[(side + 1) % 3] = *middle;
            figure.triangles.push_back(half);
        }
    }
}

/// Lifts the triangles off the body and walls the gap round their edge.
void Raise(Figure& figure, const std::vector<std::size_t>& cloth, const Garment& garment) {
    std::map<Index, Index> raised;
    std::set<Edge> edges;
    for (const std::size_t i : cloth) {
        const auto corners = figure.triangles[i].corners;
        for (int side = 0; side < 3; ++side) {
            edges.insert({corners[side], corners[(side + 1) % 3]});
            if (raised.contains(corners[side])) continue;
            Figure::Vertex vertex = figure.vertices[corners[side]];
            const Vec2 thickness = garment.thickness(vertex.Middle());
            vertex.Lift(thickness.x, thickness.y);
            vertex.tint = {Vec3{vertex.tint.g}, 1};
            raised[corners[side]] = figure.Add(vertex);
        }
    }
    std::map<Index, Index> shadows;
    const auto shadowed = [&](Index index) {
        Figure::Vertex vertex = figure.vertices[index];
        vertex.tint = kUnderHem;
        return shadows.contains(index) ? shadows[index] : shadows[index] = figure.Add(vertex);
    };
    for (const std::size_t i : cloth) {
        const auto [corners, slot] = figure.triangles[i];
        for (int side = 0; side < 3; ++side) {
            const Index a = corners[side], b = corners[(side + 1) % 3];
            figure.triangles[i].corners[side] = raised[a];
            if (edges.contains({b, a})) continue;
            const Index underA = shadowed(a), underB = shadowed(b);
            figure.triangles.push_back({{underA, underB, raised[b]}, slot});
            figure.triangles.push_back({{underA, raised[b], raised[a]}, slot});
        }
    }
}

void Wear(Figure& figure, const Garment& garment) {
    for (const auto& hem : garment.region) Cut(figure, hem, garment.region);
    for (const Region& trim : garment.trims) {
        Region both = garment.region;
        both.insert(both.end(), trim.begin(), trim.end());
        for (const auto& hem : trim) Cut(figure, hem, both);
    }
    std::vector<std::size_t> cloth;
    for (std::size_t i = 0; i < figure.triangles.size(); ++i) {
        Figure::Triangle& triangle = figure.triangles[i];
        if (triangle.slot != kSkinSlot || !Holds(garment.region, figure, triangle)) continue;
        const auto holds = [&](const Region& trim) { return Holds(trim, figure, triangle); };
        triangle.slot = std::ranges::any_of(garment.trims, holds) ? kTrimSlot : garment.slot;
        cloth.push_back(i);
    }
    Raise(figure, cloth, garment);
}

sdf::Distance Below(float y) {
    return sdf::HalfSpace({0, y, 0}, kUp);
}
sdf::Distance Above(float y) {
    return sdf::HalfSpace({0, y, 0}, -kUp);
}
sdf::Distance Within(float x) {
    return sdf::HalfSpace({x, 0, 0}, kRight);
}
/// Outside an oval hole that goes through from front to back.
sdf::Distance Around(Vec2 center, Vec2 radii) {
    return [=](Vec3 point) { return (1 - glm::length((Vec2{point} - center) / radii)) * radii.x; };
}
auto Even(float thickness) {
    return [=](Vec3) { return Vec2{thickness}; };
}

Garment Shorts(BodyType type) {
    const bool heavy = type == BodyType::Heavy;
    const float hem = type == BodyType::Fighter ? 0.61f : 0.57f;
    // A heavy's waistband dips under his belly.
    const Vec3 tilt{0, 1, heavy ? 0.2f : 0.06f};
    const float waist = heavy ? 0.94f : 0.925f, band = heavy ? 0.1f : 0.05f;
    // The beginner has yet to grow into his.
    const float slack = type == BodyType::Fighter ? 0.022f : 0;
    return {
        .region = {sdf::HalfSpace({0, waist, 0}, tilt), Above(hem), Within(0.45f)},
        .slot = kKitSlot,
        .thickness =
            [=](Vec3 at) {
                return Vec2{0.009f + slack * InverseLerp(0.82f, hem, at.y), 0.009f};
            },
        .trims = {{sdf::HalfSpace({0, waist - band, 0}, -tilt)},
                  {Below(hem + 0.022f)},
                  {sdf::HalfSpace({0.13f, 0, 0}, -kRight), sdf::HalfSpace({0, 0, 0.02f}, kForward),
                   sdf::HalfSpace({0, 0, -0.02f}, -kForward)}},
    };
}

Garment Top() {
    return {.region = {Above(1.1f), Below(1.48f), Within(0.28f), Around({0.27f, 1.37f}, {0.11f, 0.18f}),
                       Around({0, 1.48f}, {0.092f, 0.135f})},
            .slot = kKitSlot,
            .thickness = Even(0.007f),
            .trims = {{Below(1.135f)}}};
}

Garment Shoes() {
    return {.region = {sdf::HalfSpace({0, 0.145f, 0}, {0, 1, -0.15f})},
            .slot = kShoeSlot,
            .thickness = Even(0.004f),
            .trims = {{Below(0.035f)}, {sdf::HalfSpace({0, 0.06f, 0.185f}, {0, -0.4f, -1})}}};
}

Garment Socks() {
    return {.region = {Below(0.215f)}, .slot = kTrimSlot, .thickness = Even(0.004f)};
}

Garment Wristbands() {
    return {.region = {[](Vec3 at) { return ToArm(at).x - (kWristAlong - 0.005f); },
                       [](Vec3 at) { return kWristAlong - 0.065f - ToArm(at).x; },
                       sdf::HalfSpace({0.5f, 0, 0}, -kRight)},
            .slot = kTrimSlot,
            .thickness = Even(0.011f)};
}

}  // namespace

void Dress(Figure& figure, BodyType type) {
    for (const Garment& garment : {Shorts(type), Shoes(), Socks(), Wristbands()}) Wear(figure, garment);
    if (type == BodyType::Woman) Wear(figure, Top());
}

}  // namespace brawn::art
