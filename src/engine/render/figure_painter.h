#pragma once

#include "engine/render/gpu_mesh.h"
#include "engine/render/surface_shader.h"

namespace brawn {

class MeshRenderer;

/// Draws the meshes that bend or carry an outline. It bends each once, and hands the driver only the
/// triangles that face the camera and the thin band of others that can show as ink.
class FigurePainter {
public:
    explicit FigurePainter(SurfaceShader& shader) : shader_(shader) {}

    /// Draws the renderer's opaque submeshes, or else the others.
    void Draw(const View& view, const MeshRenderer& renderer, bool opaque);

private:
    struct Run {
        const Material* material;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void AddFacing(std::span<const std::uint32_t> triangles, Vec3 eye, bool mirrored);
    void AddSilhouette(std::span<const std::uint32_t> triangles);
    void FindSilhouette(Vec3 eye);

    SurfaceShader& shader_;
    VertexBuffer buffer_;
    // Scratch, kept between draws for its memory.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint8_t> sides_;
    std::vector<Run> runs_;
};

}  // namespace brawn
