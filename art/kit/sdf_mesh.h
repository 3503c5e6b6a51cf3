#pragma once

#include "art/kit/sdf.h"
#include "engine/assets/model.h"

namespace brawn::art::sdf {

struct MeshOptions {
    /// Must hold the whole solid.
    Bounds bounds;
    /// The size of the finest detail that is kept.
    float cell = 0.008f;
    int triangles = 1000;
    /// When set, longer edges are split again and the triangles evened out: for a surface that will bend.
    float longestEdge = 0;
};

/// The closed surface of a solid: positions, smooth normals and indices.
Mesh Polygonize(const Distance& solid, const MeshOptions& options);

/// For each vertex, the vertices that share an edge with it.
std::vector<std::vector<std::uint32_t>> Neighbours(const Mesh& mesh);

/// Moves each per-vertex value part of the way to the mean of its neighbours.
template <class T>
void Diffuse(std::vector<T>& values, const std::vector<std::vector<std::uint32_t>>& neighbours, float share) {
    const std::vector<T> before = values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        T sum{0};
        for (const std::uint32_t other : neighbours[i]) sum += before[other];
        values[i] = Lerp(before[i], sum / float(neighbours[i].size()), share);
    }
}

}  // namespace brawn::art::sdf
