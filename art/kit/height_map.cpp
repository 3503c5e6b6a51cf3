/*
 * Draws triangles into a grid that keeps the highest surface over each texel, shifted along a
 * slanting direction, and turns what is covered into a soft-edged flat shape. `Draw` has to come
 * first; `Covers` and `Silhouette` only read the heights. `Silhouette` traces an outline with
 * `CoveredCells`, thins it with `Simplify` and gives it a fading border with `Feather`.
 */
#include "art/kit/height_map.h"

#include <meshoptimizer.h>

#include <set>
#include <unordered_map>

namespace brawn::art {
namespace {

// In world units; outline grid points are thus 0.24 apart.
constexpr float kTexel = 0.08f;
/// Outlines are traced on a grid of this many texels.
constexpr int kCell = 3;
/// How far a simplified outline may stray from the traced one, as a share of the softness of its edge.
constexpr float kTolerance = 0.6f;

// Twice the signed area of the triangle that a and b span; the sign tells which way round it goes.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void Simplify(Shape& shape, float tolerance) {
    const float* positions = &shape.vertices[0].position.x;
    const std::size_t count = shape.vertices.size(), stride = sizeof(Shape::Vertex);
    // meshoptimizer takes its error relative to the size of the mesh: 0.06 on a mesh of scale 10
    // becomes 0.006. The target count of 0 below leaves this error as the only limit.
    const float error = tolerance / meshopt_simplifyScale(positions, count, stride);
    std::vector<std::uint32_t> kept(shape.indices.size());
    kept.resize(meshopt_simplify(kept.data(), shape.indices.data(), shape.indices.size(), positions, count,
                                 stride, 0, error, 0, nullptr));
    shape.indices = std::move(kept);
}

// Adds a skirt round every open edge that fades to nothing.
void Feather(Shape& shape, float width) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> open;
    for (std::size_t i = 0; i < shape.indices.size(); ++i) {
        const std::uint32_t from = shape.indices[i], to = shape.indices[i % 3 == 2 ? i - 2 : i + 1];
        // Two neighbouring triangles walk their common edge in opposite directions, so the second
        // cancels the first and only the rim is left. This needs shared vertices and the same
        // winding throughout.
        if (!open.erase({to, from})) open.insert({from, to});
    }
    std::vector<Vec3> outward(shape.vertices.size(), Vec3{0});
    for (const auto& [from, to] : open) {
        const Vec3 out =
            Normalized(glm::cross(shape.vertices[to].position - shape.vertices[from].position, kUp));
        // A rim vertex sums the directions of its edges, so the skirt leaves a corner between
        // them. Skirts of adjoining edges end at the same point and leave no gap.
        outward[from] += out;
        outward[to] += out;
    }
    for (const auto& [from, to] : open) {
        const auto first = std::uint32_t(shape.vertices.size());
        for (std::uint32_t index : {from, to}) {
            Shape::Vertex faded = shape.vertices[index];
            faded.position += Normalized(outward[index]) * width;
            faded.color.a = 0;
            shape.vertices.push_back(faded);
        }
        shape.Join(from, first, first + 1);
        shape.Join(from, first + 1, to);
    }
}

}  // namespace

// `direction.y` must be negative. With direction (0.5, -1, 0) a point 2 above the floor shifts by
// 1 along x, or 12.5 texels. The size is rounded down, and minus infinity marks a texel where
// nothing was drawn.
HeightMap::HeightMap(Vec2 from, Vec2 to, float floor, Vec3 direction)
    : origin_(glm::min(from, to)),
      floor_(floor),
      slope_(Vec2{direction.x, direction.z} / -direction.y),
      size_(glm::abs(to - from) / kTexel),
      heights_(std::size_t(size_.x) * size_.y, -INFINITY) {}

Vec2 HeightMap::ToTexels(Vec3 point) const {
    return (Vec2{point.x, point.z} + slope_ * (point.y - floor_) - origin_) / kTexel;
}

void HeightMap::Draw(Vec3 a, Vec3 b, Vec3 c) {
    const Vec2 p = ToTexels(a), q = ToTexels(b), r = ToTexels(c);
    const float area = Cross(q - p, r - p);
    // A triangle seen edge-on covers nothing, and its area is a divisor below.
    if (std::abs(area) < 1e-4f) return;
    // Clamped to the grid; for a triangle wholly outside, low exceeds high and the loops do not
    // run.
    const glm::ivec2 low = glm::max(glm::ivec2{glm::ceil(glm::min(p, glm::min(q, r)))}, 0);
    const glm::ivec2 high = glm::min(glm::ivec2{glm::floor(glm::max(p, glm::max(q, r)))}, size_ - 1);
    constexpr float kOverlap = 1e-4f;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2{x, y} - p;
            // Shares of b and c at this texel. Dividing by the signed area makes them positive
            // inside for either winding, and the small overlap keeps rounding from opening gaps
            // along shared edges.
            const float u = Cross(offset, r - p) / area, v = Cross(q - p, offset) / area;
            if (u < -kOverlap || v < -kOverlap || u + v > 1 + kOverlap) continue;
            float& height = heights_[std::size_t(y) * size_.x + x];
            // Taking the maximum makes the order of drawing irrelevant.
            height = std::max(height, a.y + u * (b.y - a.y) + v * (c.y - a.y));
        }
    }
}

// Looks at the nearest texel only. A point exactly at the stored height is not covered, nor is one
// outside the grid.
bool HeightMap::Covers(Vec3 point) const {
    const glm::ivec2 texel{glm::round(ToTexels(point))};
    if (texel.x < 0 || texel.y < 0 || texel.x >= size_.x || texel.y >= size_.y) return false;
    return heights_[std::size_t(texel.y) * size_.x + texel.x] > point.y;
}

// Marching squares over how much of the neighbourhood of each grid point is covered.
Shape HeightMap::CoveredCells(float height) const {
    const glm::ivec2 points = (size_ - 1) / kCell + 1;
    std::vector<float> cover(std::size_t(points.x) * points.y);
    // Under a half, so that a pole or a rail still leaves its line.
    constexpr float kThreshold = 0.41f;
    // Points on the border are skipped because their neighbourhood would leave the grid. Their
    // cover stays 0, which counts as open, so outlines close before the edge.
    for (int y = 1; y < points.y - 1; ++y) {
        for (int x = 1; x < points.x - 1; ++x) {
            int sum = 0;
            for (int dy = 1 - kCell; dy < kCell; ++dy) {
                const float* row = &heights_[std::size_t(y * kCell + dy) * size_.x + x * kCell];
                for (int dx = 1 - kCell; dx < kCell; ++dx) {
                    // Weights fall off as 1, 2, 3, 2, 1 along each axis and add up to 81. A strip
                    // two texels wide, one of them on the grid point, gives 45 / 81 = 0.56 and
                    // passes the threshold.
                    if (row[dx] > height) sum += (kCell - std::abs(dx)) * (kCell - std::abs(dy));
                }
            }
            cover[y * points.x + x] = float(sum) / (kCell * kCell * kCell * kCell) - kThreshold;
        }
    }

    Shape shape;
    std::unordered_map<std::uint64_t, std::uint32_t> known;
    // The vertex at a grid point, or where the outline crosses between two.
    const auto vertex = [&](int a, int b) {
        // The smaller index goes first, so both cells beside an edge get the same vertex.
        // `Feather` relies on that to tell inner edges from the rim.
        const auto key = std::uint64_t(std::min(a, b)) << 32 | std::uint64_t(std::max(a, b));
        const auto [entry, isNew] = known.try_emplace(key, std::uint32_t(shape.vertices.size()));
        if (isNew) {
            // The outline runs where cover is 0: between 0.2 and -0.1 that is t = 0.67. The clamp
            // keeps crossings off the grid points, which would give triangles without area.
            const float t = a == b ? 0 : std::clamp(cover[a] / (cover[a] - cover[b]), 0.05f, 0.95f);
            const Vec2 at = Lerp(Vec2{a % points.x, a / points.x}, Vec2{b % points.x, b / points.x}, t);
            const Vec2 place = origin_ + at * (kCell * kTexel);
            shape.vertices.push_back({{place.x, 0, place.y}});
        }
        return entry->second;
    };
    std::vector<std::uint32_t> polygon;
    for (int y = 0; y < points.y - 1; ++y) {
        for (int x = 0; x < points.x - 1; ++x) {
            const int first = y * points.x + x;
            const int corners[]{first, first + 1, first + 1 + points.x, first + points.x};
            polygon.clear();
            // Walks round the cell and collects covered corners and crossings in order. One
            // covered corner gives a triangle; two opposite ones give a hexagon that joins them.
            for (int i = 0; i < 4; ++i) {
                const int a = corners[i], b = corners[(i + 1) % 4];
                if (cover[a] > 0) polygon.push_back(vertex(a, a));
                if ((cover[a] > 0) != (cover[b] > 0)) polygon.push_back(vertex(a, b));
            }
            for (std::size_t i = 2; i < polygon.size(); ++i)
                shape.Join(polygon[0], polygon[i - 1], polygon[i]);
        }
    }
    return shape;
}

Shape HeightMap::Silhouette(float height, float softness, Color color) const {
    Shape shape = CoveredCells(height).Painted(color);
    // `Simplify` reads the first vertex, so an empty outline must stop here. `Feather` comes last,
    // as its skirt hangs on the edges that remain.
    if (shape.indices.empty()) return {};
    Simplify(shape, softness * kTolerance);
    Feather(shape, softness);
    return shape;
}

}  // namespace brawn::art
