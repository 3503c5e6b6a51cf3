#include "engine/render/scene_painter.h"

#include <ranges>

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// To the far side, so that the ground comes after what stands on it and is not shaded where it is hidden.
float SortingDistance(const View& view, const Bounds& box) {
    return glm::distance(view.eye, box.Center()) + glm::length(box.Size()) / 2;
}

void SetBlending(bool blended) {
    (blended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!blended);
}

void ClearFor(const Camera& camera) {
    const Color color = camera.backgroundColor;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

/// A rigid piece smaller than this across, in the world's units, is drawn in no more detail than its size on
/// the screen can show: a face across the square, a dumbbell in the distance. Larger scenery brings its own
/// cheaper forms.
constexpr float kLargestProp = 4;
/// How far a simplified prop may stray from the real one.
constexpr float kPropErrorPixels = 0.3f;

const Mesh& InSightDetail(const View& view, const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Bounds box = renderer.WorldBounds();
    if (glm::length(box.Size()) > kLargestProp) return mesh;
    const float scale = std::abs(renderer.Owner().WorldScale().y);
    const float error = kPropErrorPixels / (scale * view.PixelsPerUnit(box.Center()));
    return error < GpuMesh::kErrors[1] ? mesh : DetailLevel::Of(mesh, error).mesh;
}

/// For shaders that make their own corners.
void DrawStrip(int corners) {
    ++gl::FrameStatistics().draws;
    gl::FrameStatistics().triangles += corners - 2;
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, corners);
}

}  // namespace

void ScenePainter::Draw(const View& view) {
    Collect(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetBlending(false);
    ClearFor(view.camera);
    surface_.Forget();

    for (const Item& item : items_) {
        if (!item.isFigure) DrawItem(view, item, true);
    }
    if (view.camera.clear == Camera::Clear::Sky) DrawSky(view);
    // Between scenery and figures, so that a shadow never lies on the feet that cast it.
    SetBlending(true);
    DrawShadows(view);
    surface_.Forget();
    if (drawsInBackground_) glFlush();
    SetBlending(false);
    for (const Item& item : items_) {
        if (item.isFigure) DrawItem(view, item, true);
    }

    SetBlending(true);
    for (const Item& item : items_ | std::views::reverse) DrawItem(view, item, false);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void ScenePainter::Collect(const View& view) {
    items_.clear();
    MeshRenderer::Active().ForEach([&](const MeshRenderer& renderer) {
        if (!view.Shows(renderer.Owner())) return;
        const Bounds box = renderer.WorldBounds();
        if (!view.Sees(box) || view.LosesInFog(box)) return;
        const bool isFigure = dynamic_cast<const SkinnedMeshRenderer*>(&renderer) ||
                              std::ranges::any_of(renderer.materials, &Material::outline);
        items_.push_back({&renderer, SortingDistance(view, box), isFigure});
    });
    std::ranges::stable_sort(items_, {}, &Item::distance);
}

void ScenePainter::DrawItem(const View& view, const Item& item, bool opaque) {
    const MeshRenderer& renderer = *item.renderer;
    const auto inPass = [&](std::size_t slot) { return renderer.MaterialAt(slot).IsOpaque() == opaque; };
    if (std::ranges::none_of(std::views::iota(std::size_t{0}, renderer.mesh->submeshes.size()), inPass))
        return;
    if (item.isFigure) {
        figures_.Draw(view, renderer, opaque);
    } else {
        DrawScenery(view, renderer, opaque);
    }
}

void ScenePainter::DrawScenery(const View& view, const MeshRenderer& renderer, bool opaque) {
    const ClusteredMesh& mesh = ClusteredMesh::Of(InSightDetail(view, renderer));
    const Mat4& toWorld = renderer.Owner().WorldMatrix();
    for (std::size_t slot = 0; slot < mesh.clusters.size(); ++slot) {
        const Material& material = renderer.MaterialAt(slot);
        if (material.IsOpaque() != opaque) continue;
        clusters_.clear();
        for (const ClusteredMesh::Cluster& cluster : mesh.clusters[slot]) {
            const Bounds box = cluster.bounds.Transformed(toWorld);
            if (view.Sees(box) && !view.LosesInFog(box))
                clusters_.emplace_back(SortingDistance(view, box) * (opaque ? 1 : -1), &cluster);
        }
        if (clusters_.empty()) continue;
        std::ranges::sort(clusters_);
        mesh.buffer.Bind();
        surface_.UseScenery(view, material, toWorld);
        for (const auto& [order, cluster] : clusters_)
            gl::DrawTriangles(cluster->firstIndex, cluster->indexCount);
    }
}

void ScenePainter::DrawShadows(const View& view) {
    shadow_.Use();
    shadow_.Set("uToClip", view.worldToClip);
    shadow_.Set("uEye", view.eye);
    BlobShadow::Active().ForEach([&](const BlobShadow& shadow) {
        const GameObject& owner = shadow.Owner();
        const float radius = shadow.radius * std::abs(owner.WorldScale().x);
        Vec3 center = owner.Position();
        // Generous, and before asking where the caster is: that would pose a body nobody sees.
        if (!view.Shows(owner) || !view.Sees({center - 4 * radius, center + 4 * radius})) return;
        if (shadow.caster) center = {shadow.caster->Position().x, center.y, shadow.caster->Position().z};
        shadow_.Set("uDisc", Vec4{center, radius});
        shadow_.Set("uOpacity", shadow.opacity);
        DrawStrip(4);
    });
}

void ScenePainter::DrawSky(const View& view) {
    const Sky& sky = view.settings.sky;
    sky_.Use();
    sky_.Set("uClipToDirection", glm::inverse(view.projection * Mat4{glm::mat3{view.worldToView}}));
    sky_.Set("uZenith", Vec3{sky.zenith});
    sky_.Set("uHorizon", Vec3{sky.horizon});
    sky_.Set("uGround", Vec3{sky.ground});
    DrawStrip(3);
}

}  // namespace brawn
