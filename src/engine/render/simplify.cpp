/*
 * Each submesh is thinned separately, reading from the source mesh and packing its surviving
 * indices one after another in the copy. Vertices are pruned only after that, because one vertex
 * may serve several submeshes. The remap then has to reach the indices and every per-vertex array
 * alike, or they would stop matching.
 */
#include "engine/render/simplify.h"

#include <meshoptimizer.h>

namespace brawn {
namespace {

template <class T>
void Keep(std::vector<T>& values, const std::vector<std::uint32_t>& remap, std::size_t kept) {
    // An array without one entry per original vertex, such as an absent attribute, stays as it is,
    // since the remap would read past its end.
    if (values.size() != remap.size()) return;
    meshopt_remapVertexBuffer(values.data(), values.data(), values.size(), sizeof(T), remap.data());
    values.resize(kept);
    values.shrink_to_fit();
}

}  // namespace

Mesh Simplified(const Mesh& mesh, float error, bool moveBorders) {
    Mesh result = mesh;
    result.gpu = nullptr;
    if (mesh.indices.empty()) return result;

    // Judged with its shapes on, or the triangles that only matter once a muscle swells would go first.
    std::vector<Vec3> shaped = mesh.positions;
    for (const Mesh::BlendShape& shape : mesh.blendShapes) {
        for (std::size_t v = 0; v < shape.positions.size(); ++v) shaped[v] += shape.positions[v];
    }
    const float extent = meshopt_simplifyScale(&shaped[0].x, shaped.size(), sizeof(Vec3));
    std::uint32_t end = 0;
    for (Mesh::Submesh& submesh : result.submeshes) {
        // The simplifier may write as many indices as it reads, so there must be room for the
        // submesh's full count.
        result.indices.resize(end + submesh.indexCount);
        // A target of 0 indices leaves the error as the only limit. It is relative to the mesh's
        // extent: 0.02 units on a mesh 2 units across is passed as 0.01.
        const std::size_t count =
            meshopt_simplify(result.indices.data() + end, mesh.indices.data() + submesh.firstIndex,
                             submesh.indexCount, &shaped[0].x, shaped.size(), sizeof(Vec3), 0, error / extent,
                             moveBorders ? 0 : meshopt_SimplifyLockBorder, nullptr);
        submesh = {end, std::uint32_t(count), submesh.material};
        std::uint32_t* indices = result.indices.data() + end;
        meshopt_optimizeVertexCache(indices, indices, count, shaped.size());
        // The count is already the reduced one here: if 300 indices became 120, the next submesh
        // starts at 120.
        end += submesh.indexCount;
    }
    result.indices.resize(end);

    std::vector<std::uint32_t> remap(shaped.size());
    const std::size_t kept =
        meshopt_optimizeVertexFetchRemap(remap.data(), result.indices.data(), end, remap.size());
    meshopt_remapIndexBuffer(result.indices.data(), result.indices.data(), end, remap.data());
    const auto keep = [&](auto&... arrays) { (Keep(arrays, remap, kept), ...); };
    keep(result.positions, result.normals, result.colors, result.uvs, result.joints, result.weights);
    for (Mesh::BlendShape& shape : result.blendShapes) keep(shape.positions, shape.normals);
    return result;
}

}  // namespace brawn
