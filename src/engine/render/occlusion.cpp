/*
 * Estimates how much of a flat quad in the world is covered by opaque meshes, on the processor and
 * without reading the screen back. The constructor collects the visible renderers with a rough
 * screen rectangle and nearest depth for each. `HiddenShare` lays a grid of points over the quad,
 * and for each occluder that could matter has `Measure` project its triangles and sort them into
 * screen squares, once. It then compares depths point by point. The camera is held by reference
 * and must outlive the object.
 */
#include "engine/render/occlusion.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/deform.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// Pixels between the points at which a thing is looked at: thinner than a lamp post seen from afar.
constexpr float kSampleStep = 2;
/// Points along either side of a thing at most, however big it is on the screen.
constexpr float kMostSamples = 48;
/// Pixels a side of the squares by which triangles are sorted, so that a small thing looks at few of them.
constexpr float kCellPixels = 32;

using Triangle = std::array<Vec3, 3>;

/// Its depth where it covers `pixel`, which goes by the inverse of depth on the screen; none where it does
/// not.
std::optional<float> DepthAt(const Triangle& t, Vec2 pixel) {
    // Finds the pixel's weights for the three corners; a negative one means that it lies outside.
    // Dividing by the signed area makes the winding irrelevant.
    const Vec2 a{t[0]}, b{t[1]}, c{t[2]};
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // A triangle seen edge on covers no pixel, and its area would be a division by nearly zero.
    if (std::abs(area) < 1e-6f) return std::nullopt;
    const float wb = ((pixel.x - a.x) * (c.y - a.y) - (c.x - a.x) * (pixel.y - a.y)) / area;
    const float wc = ((b.x - a.x) * (pixel.y - a.y) - (pixel.x - a.x) * (b.y - a.y)) / area;
    const float wa = 1 - wb - wc;
    if (wa < 0 || wb < 0 || wc < 0) return std::nullopt;
    // The inverse of depth is what runs evenly across the screen: halfway between depths 2 and 6
    // the depth is 1 / (0.25 + 0.083) = 3, not 4. All three depths must be above 0, which the
    // callers see to.
    return 1 / (wa / t[0].z + wb / t[1].z + wc / t[2].z);
}

Rect Around(const Triangle& t) {
    return {glm::min(glm::min(Vec2{t[0]}, Vec2{t[1]}), Vec2{t[2]}),
            glm::max(glm::max(Vec2{t[0]}, Vec2{t[1]}), Vec2{t[2]})};
}

float Nearest(const Triangle& t) {
    return std::min({t[0].z, t[1].z, t[2].z});
}

bool IsOpaqueAnywhere(const MeshRenderer& renderer) {
    for (std::size_t i = 0; i < renderer.mesh->submeshes.size(); ++i) {
        if (renderer.MaterialAt(i).IsOpaque()) return true;
    }
    // A mesh without submeshes counts as opaque; `Measure` then takes its whole index list.
    return renderer.mesh->submeshes.empty();
}

/// The mesh's points on the screen, with their depth ahead of the eye, as it is posed.
std::vector<Vec3> Seen(const MeshRenderer& renderer, const View& view) {
    const Mesh& mesh = *renderer.mesh;
    const Vec2 pixels = view.camera.PixelSize();
    const auto project = [&](const Mat4& toClip, Vec3 position) {
        const Vec4 clip = toClip * Vec4{position, 1};
        // Clip space runs from -1 to 1, so 0.5 on a screen 800 wide lands on pixel 600. A point
        // with w at or below 0 has no place on the screen; it gets a dummy one, and its depth
        // makes `Measure` drop the triangle.
        return Vec3{clip.w > 0 ? (Vec2{clip} / clip.w + 1.0f) * 0.5f * pixels : Vec2{0}, clip.w};
    };
    std::vector<Vec3> points;
    points.reserve(mesh.positions.size());
    if (dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        // People bend, so they are posed first, as drawing them does.
        std::vector<Vertex> posed = VerticesOf(mesh);
        Deform(renderer, mesh, posed);
        // Posed vertices are already in the world, so the owner's matrix is not applied again.
        for (const Vertex& vertex : posed) points.push_back(project(view.worldToClip, vertex.position));
    } else {
        const Mat4 toClip = view.worldToClip * renderer.Owner().WorldMatrix();
        for (const Vec3& position : mesh.positions) points.push_back(project(toClip, position));
    }
    return points;
}

/// The squares that a rectangle of the screen touches, first and last, each way; empty past the screen.
std::pair<glm::ivec2, glm::ivec2> CellsUnder(const Rect& rect, glm::ivec2 count) {
    // A span from pixel 40 to 100 touches squares 1 to 3. Past an edge of the screen, first comes
    // out greater than last and the callers' loops do not run.
    const glm::ivec2 first = glm::max(glm::ivec2{glm::floor(rect.min / kCellPixels)}, 0);
    const glm::ivec2 last = glm::min(glm::ivec2{glm::floor(rect.max / kCellPixels)}, count - 1);
    return {first, last};
}

}  // namespace

Occlusion::Occlusion(const Camera& camera)
    : camera_(camera),
      pixels_(camera.PixelSize()),
      cellCount_(glm::max(glm::ivec2{glm::ceil(pixels_ / kCellPixels)}, 1)) {
    // Only what passes these cheap tests is kept; no vertex is projected until something is asked
    // about.
    const View view{camera};
    MeshRenderer::Active().ForEach([&](MeshRenderer& renderer) {
        if (!renderer.hidesFloaters || !renderer.mesh || !IsOpaqueAnywhere(renderer)) return;
        if (!renderer.Owner().IsActiveInHierarchy() || !view.Shows(renderer.Owner())) return;
        const Bounds box = renderer.WorldBounds();
        if (!view.Sees(box) || view.LosesInFog(box)) return;
        Occluder& occluder = occluders_.emplace_back();
        occluder.renderer = renderer;
        // Starts inside out, so that the first corner alone sets it.
        occluder.seen = {Vec2{INFINITY}, Vec2{-INFINITY}};
        occluder.nearest = INFINITY;
        bool reachesBehind = false;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the sides: corner 5 is max x, min y, max z.
            const Vec3 point =
                camera.WorldToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                      corner & 4 ? box.max.z : box.min.z});
            reachesBehind |= point.z <= camera.nearClip;
            occluder.nearest = std::min(occluder.nearest, point.z);
            occluder.seen = occluder.seen.Union({Vec2{point}, Vec2{point}});
        }
        // A corner at or behind the near plane has no usable place on the screen, so the rectangle
        // can rule nothing out and is opened to the whole plane.
        if (reachesBehind) occluder.seen = {Vec2{-INFINITY}, Vec2{INFINITY}};
    });
}

void Occlusion::Measure(Occluder& occluder) const {
    occluder.measured = true;
    occluder.cells.resize(static_cast<std::size_t>(cellCount_.x * cellCount_.y));
    const MeshRenderer& renderer = *occluder.renderer;
    const Mesh& mesh = *renderer.mesh;
    const std::vector<Vec3> points = Seen(renderer, View{camera_});
    const auto sort = [&](std::uint32_t first, std::uint32_t count) {
        // Keeps a submesh's range within the index list; an incomplete last triangle is left out.
        const std::uint32_t end = std::min<std::uint32_t>(first + count, mesh.indices.size());
        for (std::uint32_t i = first; i + 2 < end; i += 3) {
            const Triangle t{points[mesh.indices[i]], points[mesh.indices[i + 1]],
                             points[mesh.indices[i + 2]]};
            // One that reaches behind the eye is the ground under it, never in front of what floats.
            if (Nearest(t) <= camera_.nearClip) continue;
            const auto [from, to] = CellsUnder(Around(t), cellCount_);
            for (int y = from.y; y <= to.y; ++y) {
                // A triangle goes into every square that its rectangle touches, row by row, so a
                // large one is stored many times.
                for (int x = from.x; x <= to.x; ++x) occluder.cells[y * cellCount_.x + x].push_back(t);
            }
        }
    };
    if (mesh.submeshes.empty()) sort(0, static_cast<std::uint32_t>(mesh.indices.size()));
    for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
        if (renderer.MaterialAt(s).IsOpaque())
            sort(mesh.submeshes[s].firstIndex, mesh.submeshes[s].indexCount);
    }
}

// The corners must go round the quad in order, since it is cut in two along the diagonal from the
// first to the third.
float Occlusion::HiddenShare(const std::array<Vec3, 4>& corners) {
    std::array<Vec3, 4> seen;
    Rect around{Vec2{INFINITY}, Vec2{-INFINITY}};
    float farthest = 0;
    for (int i = 0; i < 4; ++i) {
        seen[i] = camera_.WorldToScreen(corners[i]);
        if (seen[i].z <= camera_.nearClip) return 0;
        around = around.Union({Vec2{seen[i]}, Vec2{seen[i]}});
        farthest = std::max(farthest, seen[i].z);
    }
    const Triangle halves[]{{seen[0], seen[1], seen[2]}, {seen[0], seen[2], seen[3]}};

    // The points at which it is looked at, on a grid over it, each with its own depth; 0 off it.
    const Vec2 step = glm::max(Vec2{kSampleStep}, around.Size() / kMostSamples);
    const glm::ivec2 count = glm::max(glm::ivec2{glm::ceil(around.Size() / step)}, 1);
    // The middle of a grid square, so that points do not fall on the quad's very border.
    const auto pointAt = [&](int x, int y) { return around.min + (Vec2{x, y} + 0.5f) * step; };
    std::vector<float> depths(static_cast<std::size_t>(count.x * count.y), 0);
    int looked = 0;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            for (const Triangle& half : halves) {
                if (const std::optional<float> depth = DepthAt(half, pointAt(x, y))) {
                    depths[y * count.x + x] = *depth;
                    ++looked;
                    // A point on the shared diagonal lies in both halves but counts once.
                    break;
                }
            }
        }
    }
    // Seen edge on, the quad may catch no point at all, and the share would divide by zero.
    if (looked == 0) return 0;

    // Shared by all occluders, so that a point behind several of them, or met again through
    // another square, is counted once.
    std::vector<bool> hidden(depths.size(), false);
    int hiddenCount = 0;
    const auto [from, to] = CellsUnder(around, cellCount_);
    for (Occluder& occluder : occluders_) {
        // Skips a renderer that has gone since, one that is nowhere nearer than the quad's
        // farthest corner, and one whose rectangle lies elsewhere, before the costly measuring.
        if (!occluder.renderer || occluder.nearest >= farthest || !occluder.seen.Overlaps(around)) continue;
        if (!occluder.measured) Measure(occluder);
        for (int cy = from.y; cy <= to.y; ++cy) {
            for (int cx = from.x; cx <= to.x; ++cx) {
                for (const Triangle& t : occluder.cells[cy * cellCount_.x + cx]) {
                    if (Nearest(t) >= farthest) continue;
                    const Rect both = Around(t).Intersection(around);
                    if (both.IsEmpty()) continue;
                    // Only the grid points under the part common to both rectangles are tried,
                    // clamped because a far edge that falls exactly on the grid's end would give
                    // an index one too high.
                    const glm::ivec2 first =
                        glm::max(glm::ivec2{glm::floor((both.min - around.min) / step)}, 0);
                    const glm::ivec2 last =
                        glm::min(glm::ivec2{glm::floor((both.max - around.min) / step)}, count - 1);
                    for (int y = first.y; y <= last.y; ++y) {
                        for (int x = first.x; x <= last.x; ++x) {
                            const std::size_t at = y * count.x + x;
                            if (hidden[at] || depths[at] <= 0) continue;
                            const std::optional<float> depth = DepthAt(t, pointAt(x, y));
                            // Equal depth does not hide, so a surface in the quad's own plane
                            // leaves it visible.
                            if (!depth || *depth >= depths[at]) continue;
                            hidden[at] = true;
                            ++hiddenCount;
                        }
                    }
                }
            }
        }
    }
    // With 240 of 960 points hidden this is 0.25. Points off the quad count on neither side.
    return static_cast<float>(hiddenCount) / static_cast<float>(looked);
}

}  // namespace brawn
