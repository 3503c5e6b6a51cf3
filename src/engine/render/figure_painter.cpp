#include "engine/render/figure_painter.h"

#include "engine/render/camera.h"
#include "engine/render/deform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// In the figure's own units.
constexpr float kOutlineWidth = 0.016f;
/// A thinner line only flickers, so distant figures go without.
constexpr float kThinnestOutlinePixels = 0.8f;
/// Any line that is drawn is at least this wide, to clear the corners of a simplified figure.
constexpr float kFirmOutlinePixels = 1.4f;
/// Close up the line stops growing, at this share of the picture's height or, in a small picture, these
/// pixels.
constexpr float kThickestOutline = 0.0032f;
constexpr float kThickestOutlinePixels = 2.2f;

/// How far a simplified figure may stray from the real one. A rigid part is held closer: a head has its
/// features lying just above it.
constexpr float kBodyErrorPixels = 0.55f;
constexpr float kRigidErrorPixels = 0.3f;

/// In the world's units; 0 for none.
float OutlineWidth(const View& view, float scale, float pixelsPerUnit) {
    const float pixels = kOutlineWidth * scale * pixelsPerUnit;
    if (pixels < kThinnestOutlinePixels) return 0;
    const float thickest = std::max(kThickestOutline * view.camera.PixelSize().y, kThickestOutlinePixels);
    return std::clamp(pixels, kFirmOutlinePixels, thickest) / pixelsPerUnit;
}

}  // namespace

void FigurePainter::AddFacing(std::span<const std::uint32_t> triangles, Vec3 eye, bool mirrored) {
    std::size_t end = indices_.size();
    indices_.resize(end + triangles.size());
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const Vec3 a = vertices_[triangles[i]].position;
        const Vec3 outward =
            glm::cross(vertices_[triangles[i + 1]].position - a, vertices_[triangles[i + 2]].position - a);
        // Always written and sometimes kept: a branch here would be guessed wrong half the time.
        std::copy_n(&triangles[i], 3, &indices_[end]);
        end += 3 * ((glm::dot(outward, eye - a) > 0) != mirrored);
    }
    indices_.resize(end);
}

void FigurePainter::MeasureFacing(Vec3 eye) {
    facing_.resize(vertices_.size());
    for (std::size_t v = 0; v < vertices_.size(); ++v) {
        facing_[v] = glm::dot(vertices_[v].normal, eye - vertices_[v].position);
    }
}

void FigurePainter::AddSilhouette(std::span<const std::uint32_t> triangles) {
    const auto away = [this](std::uint32_t vertex) { return facing_[vertex] < 0; };
    const auto addCrossing = [this](std::uint32_t from, std::uint32_t to) {
        const float t = facing_[from] / (facing_[from] - facing_[to]);
        const Vec3 position = Lerp(vertices_[from].position, vertices_[to].position, t);
        const Vec3 normal = Normalized(Lerp(vertices_[from].normal, vertices_[to].normal, t));
        // The shader moves each along its normal: one edge of the ribbon into the figure, one out of it.
        vertices_.push_back({position, -normal});
        vertices_.push_back({position, normal});
    };
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const std::uint32_t* corners = &triangles[i];
        if ((away(corners[0]) + away(corners[1]) + away(corners[2])) % 3 == 0) continue;
        const auto first = std::uint32_t(vertices_.size());
        for (int edge = 0; edge < 3; ++edge) {
            const std::uint32_t from = corners[edge];
            const std::uint32_t to = corners[(edge + 1) % 3];
            if (away(from) != away(to)) addCrossing(from, to);
        }
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
    }
}

void FigurePainter::Draw(const View& view, const MeshRenderer& renderer, bool opaque) {
    const float scale = std::abs(renderer.Owner().WorldScale().y);
    const float pixelsPerUnit = view.PixelsPerUnit(renderer.WorldBounds().Center());
    const float error = renderer.mesh->joints.empty() ? kRigidErrorPixels : kBodyErrorPixels;
    const DetailLevel& level = DetailLevel::Of(*renderer.mesh, error / (scale * pixelsPerUnit));
    const Mesh& mesh = level.mesh;
    vertices_ = level.vertices;
    Deform(renderer, mesh, vertices_);
    Bounds posed;
    for (const Vertex& vertex : vertices_) posed.Include(vertex.position);
    if (!view.Sees(posed)) return;

    const bool mirrored = glm::determinant(glm::mat3{renderer.Owner().WorldMatrix()}) < 0;
    const auto trianglesOf = [&](std::size_t slot) {
        return std::span{mesh.indices}.subspan(mesh.submeshes[slot].firstIndex,
                                               mesh.submeshes[slot].indexCount);
    };
    indices_.clear();
    runs_.clear();
    for (std::size_t slot = 0; slot < mesh.submeshes.size(); ++slot) {
        const Material& material = renderer.MaterialAt(slot);
        if (material.IsOpaque() != opaque) continue;
        const auto first = std::uint32_t(indices_.size());
        const auto triangles = trianglesOf(slot);
        if (material.doubleSided) {
            indices_.insert(indices_.end(), triangles.begin(), triangles.end());
        } else {
            AddFacing(triangles, view.eye, mirrored);
        }
        runs_.push_back({&material, first, std::uint32_t(indices_.size()) - first});
    }

    const auto firstInk = std::uint32_t(indices_.size());
    const float outline = opaque ? OutlineWidth(view, scale, pixelsPerUnit) : 0;
    if (outline > 0) {
        MeasureFacing(view.eye);
        for (std::size_t slot = 0; slot < mesh.submeshes.size(); ++slot) {
            const Material& material = renderer.MaterialAt(slot);
            if (material.outline && material.IsOpaque()) AddSilhouette(trianglesOf(slot));
        }
    }

    buffer_.Upload(vertices_, indices_, GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        if (run.indexCount == 0) continue;
        shader_.UseFigure(view, *run.material, mirrored);
        gl::DrawTriangles(run.firstIndex, run.indexCount);
    }
    if (indices_.size() > firstInk) {
        shader_.UseOutline(view, outline);
        gl::DrawTriangles(firstInk, std::uint32_t(indices_.size()) - firstInk);
    }
}

}  // namespace brawn
