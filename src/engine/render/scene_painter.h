#pragma once

#include "engine/render/figure_painter.h"

namespace brawn {

/// Draws what a camera sees of the meshes, their shadows and the sky.
class ScenePainter {
public:
    /// A software rasteriser `drawsInBackground`: it can fill in the scenery while the figures are being
    /// bent.
    explicit ScenePainter(bool drawsInBackground) : drawsInBackground_(drawsInBackground) {}

    /// Into the bound framebuffer, which it clears as the camera asks. It leaves the state that see-through
    /// things want: depth tested but not written, premultiplied blending, no face culling.
    void Draw(const View& view);

private:
    struct Item {
        const MeshRenderer* renderer;
        float distance;
        bool isFigure;
    };

    void Collect(const View& view);
    void DrawItem(const View& view, const Item& item, bool opaque);
    void DrawScenery(const View& view, const MeshRenderer& renderer, bool opaque);
    void DrawShadows(const View& view);
    void DrawSky(const View& view);

    bool drawsInBackground_;
    SurfaceShader surface_;
    FigurePainter figures_{surface_};
    gl::Program sky_{"sky"};
    gl::Program shadow_{"blob_shadow"};
    /// In sight, nearest first.
    std::vector<Item> items_;
    std::vector<std::pair<float, const ClusteredMesh::Cluster*>> clusters_;
};

}  // namespace brawn
