/*
 * Turns a mesh in main memory into the forms that drawing needs, and keeps them with the mesh so
 * that the work is done once. `ClusteredMesh::Of` regroups a rigid mesh's triangles by place and
 * uploads them; `DetailLevel::Of` makes a copy, simplified as far as the error allows, whose
 * vertices stay in main memory. Both find their slot through `KeptWith` and return a filled one as
 * it is, so a later change to the mesh's geometry does not reach it. Uploading needs a current
 * context.
 */
#include "engine/render/gpu_mesh.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/simplify.h"

namespace brawn {
namespace {

// The most triangles in one cluster. Only larger groups are halved, so a split leaves at least 200
// on either side: 401 become 200 and 201.
constexpr std::size_t kClusterTriangles = 400;

struct Triangle {
    std::uint32_t firstIndex;
    Vec3 center;
};

// Halves the triangles along their longest side until the groups are small enough.
void AddClusters(const Mesh& mesh, std::span<Triangle> triangles, std::vector<std::uint32_t>& indices,
                 std::vector<ClusteredMesh::Cluster>& clusters) {
    if (triangles.size() > kClusterTriangles) {
        Bounds spread;
        for (const Triangle& triangle : triangles) spread.Include(triangle.center);
        const Vec3 size = spread.Size();
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        const std::size_t half = triangles.size() / 2;
        // A full sort is not needed, only that no centre in the first half lies beyond one in the
        // second. Halving by count, not by position, ends the recursion even when all centres
        // coincide: 1000 triangles give four clusters of 250.
        std::ranges::nth_element(triangles, triangles.begin() + std::ptrdiff_t(half), {},
                                 [axis](const Triangle& triangle) { return triangle.center[axis]; });
        AddClusters(mesh, triangles.first(half), indices, clusters);
        AddClusters(mesh, triangles.subspan(half), indices, clusters);
        return;
    }
    // The mesh's own order keeps neighbours together, which the vertex cache likes.
    std::ranges::sort(triangles, {}, &Triangle::firstIndex);
    // The start counts in the new index list, not in the mesh's, so it is taken before the corners
    // are appended.
    ClusteredMesh::Cluster cluster{std::uint32_t(indices.size()), std::uint32_t(triangles.size() * 3)};
    for (const Triangle& triangle : triangles) {
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            indices.push_back(mesh.indices[triangle.firstIndex + corner]);
            cluster.bounds.Include(mesh.positions[indices.back()]);
        }
    }
    if (!triangles.empty()) clusters.push_back(cluster);
}

GpuMesh& KeptWith(const Mesh& mesh) {
    if (!mesh.gpu) mesh.gpu = std::make_shared<GpuMesh>();
    return *mesh.gpu;
}

}  // namespace

VertexBuffer::VertexBuffer() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    // The vertex array records the index buffer and the attribute layout, so it has to be bound
    // before either is set.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    // Whatever is not a float is normalized, so that a colour byte of 255 reaches the shader as 1.
    const auto attribute = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

void VertexBuffer::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                          GLenum usage) {
    // This brings back the index buffer, but `GL_ARRAY_BUFFER` is no part of a vertex array's
    // state and is bound again by hand.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : kUp,
                       glm::packUnorm4x8(i < mesh.colors.size() ? mesh.colors[i] : kWhite)};
    }
    return vertices;
}

const DetailLevel& DetailLevel::Of(const Mesh& mesh, float error) {
    // Walks down from the coarsest: an error of 0.005 passes over 0.024, 0.012 and 0.007 and stops
    // at 0.004, index 2. Below 0.002 it ends at index 0, the mesh unsimplified.
    std::size_t index = GpuMesh::kErrors.size() - 1;
    while (index > 0 && GpuMesh::kErrors[index] > error) --index;
    std::optional<DetailLevel>& level = KeptWith(mesh).levels[index];
    if (level) return *level;
    level = {index == 0 ? mesh
                        : Simplified(mesh, GpuMesh::kErrors[index], index >= GpuMesh::kFirstLooseLevel)};
    // The copy must not keep its own owner alive.
    level->mesh.gpu = nullptr;
    level->vertices = VerticesOf(level->mesh);
    return *level;
}

const ClusteredMesh& ClusteredMesh::Of(const Mesh& mesh) {
    std::optional<ClusteredMesh>& made = KeptWith(mesh).clustered;
    if (made) return *made;
    made.emplace();
    std::vector<std::uint32_t> indices;
    for (const Mesh::Submesh& submesh : mesh.submeshes) {
        std::vector<Triangle> triangles;
        // Leftover indices that make no whole triangle are dropped: 7 indices give two triangles.
        for (std::uint32_t i = submesh.firstIndex; i + 3 <= submesh.firstIndex + submesh.indexCount; i += 3) {
            const auto corner = [&](std::uint32_t n) { return mesh.positions[mesh.indices[i + n]]; };
            triangles.push_back({i, (corner(0) + corner(1) + corner(2)) / 3.0f});
        }
        // A submesh without triangles still gets its empty list, so that `clusters` keeps the
        // numbering of the submeshes.
        AddClusters(mesh, triangles, indices, made->clusters.emplace_back());
    }
    made->buffer.Upload(VerticesOf(mesh), indices, GL_STATIC_DRAW);
    return *made;
}

}  // namespace brawn
