#pragma once

#include "engine/render/gpu_mesh.h"
#include "engine/render/surface_shader.h"

namespace brawn {

class MeshRenderer;

/// Draws the meshes that bend or carry an outline. It bends each once, in no more detail than its size on the
/// screen can show, and hands the driver only the triangles that face the camera and a ribbon of ink.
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
    /// Adds a ribbon that stands out from the surface wherever it turns away from the eye.
    void AddSilhouette(std::span<const std::uint32_t> triangles);
    void MeasureFacing(Vec3 eye);

    SurfaceShader& shader_;
    VertexBuffer buffer_;
    // Scratch, kept between draws for its memory.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    /// For each vertex; negative when it is turned away.
    std::vector<float> facing_;
    std::vector<Run> runs_;
};

}  // namespace brawn
