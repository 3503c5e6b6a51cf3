/*
 * Turns a signed distance function into a triangle mesh with normals. `Net` samples the function
 * on a grid and joins the crossed edges into a dense mesh, which `Simplify` cuts down toward the
 * triangle budget. The vertices are then pulled onto the surface, and alternating passes flip
 * slivers and split long edges, both through `ForEachDiamond`. Normals come last, because the
 * earlier steps move, drop and add vertices.
 */
#include "art/kit/sdf_mesh.h"

#include <meshoptimizer.h>

#include <map>
#include <unordered_map>

namespace brawn::art::sdf {
namespace {

using Index = std::uint32_t;
using Cell = glm::ivec3;

/// Surface nets: a vertex in each cell that the surface crosses, and a quad round each crossed edge.
class Net {
public:
    // Rounds the grid up to whole blocks: bounds 1 wide with cells of 0.1 give int(2.5 + 1) = 3
    // blocks, or 12 samples a side.
    Net(const Distance& solid, const MeshOptions& options)
        : solid_(solid),
          cell_(options.cell),
          origin_(options.bounds.min),
          size_(Cell{options.bounds.Size() / (cell_ * kBlock) + 1.0f} * kBlock),
          samples_(std::size_t(size_.x) * size_.y * size_.z) {
        ForEach(size_ / kBlock, [&](Cell block) { SampleBlock(block * kBlock); });
    }

    Mesh Build() {
        // Leaves out the outermost samples, so that every neighbour `CrossEdge` looks up lies in
        // the grid. A surface that reaches the rim is therefore left open there.
        ForEach(size_ - 2, [&](Cell inner) {
            for (int axis = 0; axis < 3; ++axis) CrossEdge(inner + 1, axis);
        });
        // The mesh is moved out, so a net can be built only once.
        return std::move(mesh_);
    }

private:
    static constexpr int kBlock = 4;

    template <class Visit>
    static void ForEach(Cell count, Visit visit) {
        for (int z = 0; z < count.z; ++z) {
            for (int y = 0; y < count.y; ++y) {
                for (int x = 0; x < count.x; ++x) visit(Cell{x, y, z});
            }
        }
    }
    static Cell Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }
    int Key(Cell at) const { return (at.z * size_.y + at.y) * size_.x + at.x; }
    Vec3 Place(Vec3 at) const { return origin_ + at * cell_; }

    // Far from the surface only the sign matters, and one sample gives it for the whole block.
    void SampleBlock(Cell corner) {
        const float middle = solid_(Place(Vec3{corner} + (kBlock - 1) / 2.0f));
        // The farthest sample is 1.5 cells from the middle on each axis, about 2.6 in all. A
        // distance above 4.8 cells therefore leaves room for values that are not exact.
        const bool far = std::abs(middle) > cell_ * kBlock * 1.2f;
        ForEach(Cell{kBlock},
                [&](Cell at) { samples_[Key(corner + at)] = far ? middle : solid_(Place(corner + at)); });
    }

    Index VertexOf(Cell cell) {
        // The number is taken before the position is pushed, so it is the index of the new vertex.
        // Later quads round the same cell find it here and share it.
        const auto [entry, isNew] = vertices_.try_emplace(Key(cell), Index(mesh_.positions.size()));
        if (!isNew) return entry->second;
        Vec4 sum{0};
        ForEach(Cell{2}, [&](Cell corner) {
            for (int axis = 0; axis < 3; ++axis) {
                // Starting only from the low end of an edge visits each of the cell's 12 edges
                // once.
                if (corner[axis]) continue;
                const float a = samples_[Key(cell + corner)], b = samples_[Key(cell + corner + Step(axis))];
                if ((a < 0) != (b < 0))
                    sum += Vec4{Vec3{cell + corner} + Vec3{Step(axis)} * (a / (a - b)), 1};
            }
        });
        // The vertex is the mean of the crossings. `w` counts them and is at least 1, since only
        // cells round a crossed edge are asked for.
        mesh_.positions.push_back(Place(Vec3{sum} / sum.w));
        return entry->second;
    }

    void CrossEdge(Cell at, int axis) {
        const bool inside = samples_[Key(at)] < 0;
        if (inside == (samples_[Key(at + Step(axis))] < 0)) return;
        const Cell u = Step(axis + 1), v = Step(axis + 2);
        // The four cells round the edge, in counter-clockwise order seen from its far end. That
        // faces outward when the near end is inside; otherwise the swap reverses it.
        Index quad[] = {VertexOf(at - u - v), VertexOf(at - v), VertexOf(at), VertexOf(at - u)};
        if (!inside) std::swap(quad[1], quad[3]);
        mesh_.indices.insert(mesh_.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    }

    // Held by reference, so the solid must outlive the net.
    const Distance& solid_;
    // Declaration order counts here: `size_` is computed from `cell_`, and `samples_` from
    // `size_`.
    float cell_;
    Vec3 origin_;
    Cell size_;
    std::vector<float> samples_;
    std::unordered_map<int, Index> vertices_;
    Mesh mesh_;
};

// The mesh must not be empty, as its first position is read. The error limit of 1 is relative to
// the mesh's extent, so in practice the triangle count decides when to stop, though the result can
// stay above it.
void Simplify(Mesh& mesh, int triangles) {
    auto& positions = mesh.positions;
    auto& indices = mesh.indices;
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &positions[0].x,
                                    positions.size(), sizeof(Vec3), std::size_t(triangles) * 3, 1, 0,
                                    nullptr));
    // Drops the vertices that are no longer used and renumbers the indices to match.
    positions.resize(meshopt_optimizeVertexFetch(positions.data(), indices.data(), indices.size(),
                                                 positions.data(), positions.size(), sizeof(Vec3)));
}

/// Two triangles (a, b, c) and (b, a, d), and where their indices start.
struct Diamond {
    // The shared edge runs from `a` to `b` in the first triangle and back in the second; `c` and
    // `d` are the tips.
    Index a, b, c, d;
    std::size_t first, second;
};

/// Offers each edge to `change`, which says whether it rewrote the two triangles; those are not offered
/// again.
void ForEachDiamond(Mesh& mesh, const std::function<bool(const Diamond&, bool crossed)>& change) {
    // A copy, because `change` rewrites and extends the mesh's own indices during the loop.
    // Triangles added meanwhile are not offered until the next call.
    const std::vector<Index> indices = mesh.indices;
    // Steps round within one triangle: from corner 5, one step gives 3 + 6 % 3 = 3.
    const auto next = [&](std::size_t corner, int by) { return indices[corner / 3 * 3 + (corner + by) % 3]; };
    std::map<std::pair<Index, Index>, std::size_t> corners;
    for (std::size_t i = 0; i < indices.size(); ++i) corners[{indices[i], next(i, 1)}] = i;
    std::vector<bool> changed(indices.size() / 3);
    for (const auto& [edge, corner] : corners) {
        const auto twin = corners.find({edge.second, edge.first});
        // Takes each edge once, from its lower index, and skips border edges, which have no twin.
        if (edge.first > edge.second || twin == corners.end()) continue;
        const std::size_t first = corner / 3, second = twin->second / 3;
        if (changed[first] || changed[second]) continue;
        const Diamond diamond{edge.first, edge.second, next(corner, 2), next(twin->second, 2),
                              first * 3,  second * 3};
        // If an edge already joins the tips, a flip would lay a second one over it, so the
        // callback is told.
        if (change(diamond, corners.contains({diamond.c, diamond.d})))
            changed[first] = changed[second] = true;
    }
}

void Rewrite(Mesh& mesh, std::size_t start, std::array<Index, 3> triangle) {
    std::ranges::copy(triangle, mesh.indices.begin() + start);
}

void SplitLongEdges(Mesh& mesh, const Distance& solid, float longest) {
    ForEachDiamond(mesh, [&](const Diamond& at, bool) {
        // Copies, not references: the push below may move the whole array.
        const Vec3 a = mesh.positions[at.a], b = mesh.positions[at.b];
        if (glm::distance(a, b) < longest) return false;
        const Index middle = Index(mesh.positions.size());
        mesh.positions.push_back(Project(solid, (a + b) / 2.0f));
        // Each triangle becomes two that keep its winding: (a, b, c) turns into (a, middle, c) and
        // (middle, b, c).
        Rewrite(mesh, at.first, {at.a, middle, at.c});
        Rewrite(mesh, at.second, {middle, at.a, at.d});
        mesh.indices.insert(mesh.indices.end(), {middle, at.b, at.c, at.b, middle, at.d});
        return true;
    });
}

// Turns the edges that make slivers, except where an edge follows a crease.
void FlipSlivers(Mesh& mesh, const Distance& solid, float tolerance) {
    ForEachDiamond(mesh, [&](const Diamond& at, bool crossed) {
        const Vec3 a = mesh.positions[at.a], b = mesh.positions[at.b];
        const Vec3 c = mesh.positions[at.c], d = mesh.positions[at.d];
        const auto cosine = [&](Vec3 tip) { return glm::dot(Normalized(a - tip), Normalized(b - tip)); };
        const auto error = [&](Vec3 from, Vec3 to) { return std::abs(solid((from + to) / 2.0f)); };
        // The sum is negative when the angles at the two tips add up to more than 180 degrees.
        // Tips of 120 and 100 degrees give -0.67 and may flip; two right angles give 0 and stay.
        // The margin stops near ties from flipping back and forth.
        if (crossed || at.c == at.d || cosine(c) + cosine(d) > -0.05f) return false;
        // Compares how far each edge's midpoint strays from the surface. An edge along a crease
        // lies close to it while one across would cut the corner, so the flip is refused.
        if (error(c, d) > error(a, b) + tolerance) return false;
        Rewrite(mesh, at.first, {at.a, at.d, at.c});
        Rewrite(mesh, at.second, {at.b, at.c, at.d});
        return true;
    });
}

}  // namespace

Mesh Polygonize(const Distance& solid, const MeshOptions& options) {
    Mesh mesh = Net{solid, options}.Build();
    Simplify(mesh, options.triangles);
    // Net vertices are averages and lie only near the surface.
    for (Vec3& position : mesh.positions) position = Project(solid, position);
    for (int pass = 0; pass < 6; ++pass) {
        FlipSlivers(mesh, solid, options.cell * 0.15f);
        // Two passes of flips come before the first split and one follows the last, which tidies
        // the triangles it made. Splitting can take the count past `options.triangles`; a
        // `longestEdge` of 0 turns it off.
        if (options.longestEdge > 0 && pass >= 2 && pass < 5)
            SplitLongEdges(mesh, solid, options.longestEdge);
    }
    // Measuring across a whole cell smooths out detail finer than the grid.
    for (const Vec3 position : mesh.positions) mesh.normals.push_back(Normal(solid, position, options.cell));
    return mesh;
}

std::vector<std::vector<Index>> Neighbours(const Mesh& mesh) {
    std::vector<std::vector<Index>> neighbours(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // Records only the next corner. In a closed mesh, neighbouring triangles run along their
        // shared edge in opposite directions, so each end still lists the other, once.
        neighbours[mesh.indices[i]].push_back(mesh.indices[i / 3 * 3 + (i + 1) % 3]);
    }
    return neighbours;
}

}  // namespace brawn::art::sdf
