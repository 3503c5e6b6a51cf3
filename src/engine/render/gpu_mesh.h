#pragma once

#include <span>
#include <vector>

#include "engine/assets/model.h"
#include "engine/render/gl.h"

namespace brawn {

/// A vertex as the surface shader reads it.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// RGBA bytes.
    std::uint32_t color;
};

/// Vertices and indices in the driver's memory.
class VertexBuffer {
public:
    VertexBuffer();
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    void Bind() const { glBindVertexArray(array_); }
    /// Replaces the contents, and binds it.
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);

private:
    GLuint array_ = 0;
    GLuint buffers_[2] = {};
};

/// A mesh made ready for drawing. Its triangles are regrouped into compact clusters, so that a whole town
/// can be one mesh and still only the part in sight is drawn.
struct GpuMesh {
    struct Cluster {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds;
    };

    /// Made on first use and kept with the mesh.
    static const GpuMesh& Of(const Mesh& mesh);

    VertexBuffer buffer;
    /// For each submesh.
    std::vector<std::vector<Cluster>> clusters;
    /// Kept only for a mesh that has been bent on the processor, which starts from these each time.
    mutable std::vector<Vertex> restVertices;
};

std::vector<Vertex> VerticesOf(const Mesh& mesh);

}  // namespace brawn
