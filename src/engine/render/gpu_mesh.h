#pragma once

#include <optional>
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

/// A rigid mesh in the driver's memory. Its triangles are regrouped into compact clusters, so that a whole
/// town can be one mesh and still only the part in sight is drawn.
struct ClusteredMesh {
    struct Cluster {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds;
    };

    /// Made on first use and kept with the mesh.
    static const ClusteredMesh& Of(const Mesh& mesh);

    VertexBuffer buffer;
    /// For each submesh.
    std::vector<std::vector<Cluster>> clusters;
};

/// A figure's mesh at one level of detail, ready to be bent.
struct DetailLevel {
    /// The coarsest level that strays no more than `error` units. Made on first use and kept with the mesh.
    static const DetailLevel& Of(const Mesh& mesh, float error);

    Mesh mesh;
    std::vector<Vertex> vertices;
};

struct GpuMesh {
    /// What each level of detail may stray, in the mesh's units.
    static constexpr std::array kErrors{0.0f, 0.002f, 0.004f, 0.007f, 0.012f, 0.024f};
    /// From this level on a mesh is a few dozen pixels tall, and its simplified form's borders may move: a
    /// far figure's seams would otherwise keep a thousand triangles that nobody can see.
    static constexpr std::size_t kFirstLooseLevel = 3;

    std::optional<ClusteredMesh> clustered;
    std::array<std::optional<DetailLevel>, kErrors.size()> levels;
};

std::vector<Vertex> VerticesOf(const Mesh& mesh);

}  // namespace brawn
