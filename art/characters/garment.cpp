/*
 * Dresses a figure by recutting the body's own surface. `Wear` cuts triangles along the hems of
 * the region and then of the trims, claims the skin triangles inside, and lastly raises those off
 * the body. Cutting comes first because a triangle is worn whole or not at all. Regions are tested
 * at `Vertex::Middle`, so one cut serves both the lanky and the huge form.
 */
#include "art/characters/garment.h"

#include <map>
#include <set>

namespace brawn::art {
namespace {

using Index = std::uint32_t;
using Edge = std::pair<Index, Index>;

constexpr Color kUnderHem = Rgb(0x6A6690);

bool Holds(const Region& region, Vec3 point, float margin = 0) {
    // A region is where all its distances are negative, so an empty one holds every point.
    // `margin` lets in points a little outside.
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
    // Moves a vertex by at most 0.012: one that is 0.005 off lands on the hem, one 0.03 off stays
    // about 0.018 short.
    position -= sdf::Normal(bothSides, position) * std::clamp(bothSides(position), -kFarthest, kFarthest);
}

/// A vertex where `hem` borders `region` on the way from one vertex to another, if it does within that share
/// of the way.
std::optional<Figure::Vertex> Crossing(const Figure::Vertex& a, const Figure::Vertex& b, float within,
                                       const sdf::Distance& hem, const Region& region) {
    constexpr float kOnHem = 8e-4f;
    const float from = hem(a.Middle()), to = hem(b.Middle());
    // Distances of 0.01 and -0.03 cross at 0.25 of the way. An end already on the hem needs no
    // cut, and ruling it out first also keeps the division from being 0 / 0.
    if (from * to > 0 || std::min(std::abs(from), std::abs(to)) < kOnHem || from / (from - to) > within)
        return {};
    Figure::Vertex vertex = Mix(a, b, from / (from - to));
    // The new vertex lies on one of the region's own bounds, where a strict test could fail by
    // rounding.
    if (!Holds(region, vertex.Middle(), 0.04f)) return {};
    Straighten(vertex.lanky.position, hem);
    Straighten(vertex.huge.position, hem);
    vertex.onHem = true;
    return vertex;
}

/// Slides nearby vertices onto the hem, which saves cutting slivers off their triangles.
void Gather(Figure& figure, const sdf::Distance& hem, const Region& region) {
    for (const Figure::Triangle& triangle : figure.triangles) {
        for (int side = 0; side < 3; ++side) {
            Figure::Vertex& vertex = figure.vertices[triangle.corners[side]];
            // An earlier hem keeps its vertices, even when it belongs to another garment.
            if (vertex.onHem) continue;
            const Figure::Vertex& next = figure.vertices[triangle.corners[(side + 1) % 3]];
            vertex = Crossing(vertex, next, 0.3f, hem, region).value_or(vertex);
        }
    }
}

/// Splits the triangles that cross `hem`, wherever it borders `region`.
void Cut(Figure& figure, const sdf::Distance& hem, const Region& region) {
    Gather(figure, hem, region);
    // Keyed by the sorted pair, so the triangles on both sides of an edge share one vertex and no
    // crack opens.
    std::map<Edge, Index> crossings;
    const auto original = Index(figure.vertices.size());
    const auto crossing = [&](Index a, Index b) -> std::optional<Index> {
        // Edges that touch a vertex made by this cut are left alone, so finished pieces are not
        // cut again.
        if (a >= original || b >= original) return {};
        if (a > b) std::swap(a, b);
        if (const auto known = crossings.find({a, b}); known != crossings.end()) return known->second;
        const auto vertex = Crossing(figure.vertices[a], figure.vertices[b], 1, hem, region);
        if (!vertex) return {};
        return crossings[{a, b}] = figure.Add(*vertex);
    };
    // Reaches the halves appended here too, since their untouched edges may also cross the hem.
    for (std::size_t i = 0; i < figure.triangles.size(); ++i) {
        for (int side = 0; side < 3; ++side) {
            Figure::Triangle half = figure.triangles[i];
            const auto middle = crossing(half.corners[side], half.corners[(side + 1) % 3]);
            if (!middle) continue;
            // Corners a, b, c with m between a and b become a, m, c and m, b, c, in the same
            // winding.
            half.corners[side] = figure.triangles[i].corners[(side + 1) % 3] = *middle;
            figure.triangles.push_back(half);
        }
    }
}

/// Lifts the triangles off the body and walls the gap round their edge.
void Raise(Figure& figure, const std::vector<std::size_t>& cloth, const Garment& garment) {
    std::map<Index, Index> raised;
    // Edges have a direction: an inner one also occurs reversed, in the neighbour, so a missing
    // reverse marks the border.
    std::set<Edge> edges;
    for (const std::size_t i : cloth) {
        const auto corners = figure.triangles[i].corners;
        for (int side = 0; side < 3; ++side) {
            edges.insert({corners[side], corners[(side + 1) % 3]});
            if (raised.contains(corners[side])) continue;
            Figure::Vertex vertex = figure.vertices[corners[side]];
            const Vec2 thickness = garment.thickness(vertex.Middle());
            vertex.Lift(thickness.x, thickness.y);
            // Grey from the green channel keeps the shade of a fold but drops the hue of skin.
            vertex.tint = {Vec3{vertex.tint.g}, 1};
            raised[corners[side]] = figure.Add(vertex);
        }
    }
    std::map<Index, Index> shadows;
    const auto shadowed = [&](Index index) {
        // A copy, so that the dark tint does not spread to the skin that shares the border.
        Figure::Vertex vertex = figure.vertices[index];
        vertex.tint = kUnderHem;
        return shadows.contains(index) ? shadows[index] : shadows[index] = figure.Add(vertex);
    };
    for (const std::size_t i : cloth) {
        // Copied, because the corners are overwritten and the list grows below.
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

}  // namespace

void Wear(Figure& figure, const Garment& garment) {
    for (const auto& hem : garment.region) Cut(figure, hem, garment.region);
    for (const Region& trim : garment.trims) {
        // With both regions joined, a trim's hems cut only where the garment is.
        Region both = garment.region;
        both.insert(both.end(), trim.begin(), trim.end());
        for (const auto& hem : trim) Cut(figure, hem, both);
    }
    std::vector<std::size_t> cloth;
    for (std::size_t i = 0; i < figure.triangles.size(); ++i) {
        Figure::Triangle& triangle = figure.triangles[i];
        // Only bare skin is claimed, so a garment worn earlier keeps its triangles.
        if (triangle.slot != kSkinSlot || !Holds(garment.region, figure, triangle)) continue;
        const auto holds = [&](const Region& trim) { return Holds(trim, figure, triangle); };
        triangle.slot = std::ranges::any_of(garment.trims, holds) ? kTrimSlot : garment.slot;
        cloth.push_back(i);
    }
    Raise(figure, cloth, garment);
}

}  // namespace brawn::art
