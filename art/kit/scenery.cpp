/*
 * Collects shapes that never move and bakes them into an unlit model with the sunlight in its
 * vertex colours. Geometry gathers in one shape and floors in a list, and nothing is worked out
 * until `Bake`. That draws height maps of the casters over each floor, turns them into shadow
 * layers, lights the vertices, drops triangles that no viewpoint can see and sorts the rest into
 * chunks. The ground is the first floor in the list, and both lighting and chunking rely on that.
 */
#include "art/kit/scenery.h"

#include <fmt/core.h>

#include <map>

#include "art/kit/height_map.h"

namespace brawn::art {
namespace {

using Vertex = Shape::Vertex;
using Triangle = std::array<Vertex, 3>;

constexpr float kChunkSize = 24;
/// Beyond the floor the scenery is sparse, and fewer draws matter more than culling.
constexpr float kFarChunkSize = 96;
/// Shadows lie this far over a floor, clear of its decals.
constexpr float kShadowLift = 8 * kLayer;
/// Anything lower than this over a floor is part of it, and casts nothing.
constexpr float kLowestCaster = 0.2f;
constexpr float kShadowSoftness = 0.18f;
/// An underside this close to a floor darkens it, this far around.
constexpr float kContactHeight = 0.7f;
constexpr float kContactSoftness = 0.7f;
// Scales the alpha of the shadow colour: the default 0.3 gives contact patches of 0.3 * 0.55 =
// 0.165.
constexpr float kContactStrength = 0.55f;
/// Walls darken toward the ground over this height.
constexpr float kFootHeight = 2.5f;

template <class Visit>
void EachTriangle(const Shape& shape, Visit visit) {
    const auto& v = shape.vertices;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        visit(Triangle{v[shape.indices[i]], v[shape.indices[i + 1]], v[shape.indices[i + 2]]});
    }
}

Vec3 Facing(const Triangle& t) {
    return Normalized(glm::cross(t[1].position - t[0].position, t[2].position - t[0].position));
}

float Top(const Triangle& t) {
    return std::max({t[0].position.y, t[1].position.y, t[2].position.y});
}

// Tests only the corner of the eye box that lies furthest along the triangle's normal: if that one
// is behind the plane, so is the whole box. With the default box, whose lowest eye is at y 1, an
// underside at y 3 is kept and one at y 0.8 is dropped. Triangles wholly below the ground go too.
bool CanBeSeen(const Triangle& t, const Bounds& eyes) {
    const Vec3 facing = Facing(t);
    const Vec3 bestEye = glm::mix(eyes.min, eyes.max, glm::greaterThan(facing, Vec3{1e-4f}));
    return Top(t) > -kLayer && glm::dot(facing, bestEye - t[0].position) > 0;
}

// The first corner's `castsShadow` speaks for the whole triangle.
template <class Filter>
HeightMap Drawn(HeightMap map, const Shape& shape, Filter filter) {
    EachTriangle(shape, [&](const Triangle& t) {
        if (t[0].castsShadow && filter(t)) map.Draw(t[0].position, t[1].position, t[2].position);
    });
    return map;
}

// Returns 0 for full shade to 1 for full sun. The first ramp starts below zero, so surfaces turned
// slightly away still get some light: a `facing` of 0.1 gives 0.75 * 0.5 = 0.375. A vertex that
// casts no shadow receives none either.
float Sunlight(const Vertex& vertex, const HeightMap& casters, Vec3 toSun) {
    const float facing = glm::dot(vertex.normal, toSun);
    const float sun =
        0.75f * glm::smoothstep(-0.2f, 0.4f, facing) + 0.25f * glm::smoothstep(0.3f, 0.8f, facing);
    if (!vertex.castsShadow) return sun;
    // A wide, partial shadow: a sharp one would smear across large triangles.
    constexpr int kTaps = 8;
    // Starting off the surface and toward the sun keeps a vertex from being shaded by the very
    // triangles it belongs to.
    const Vec3 center = vertex.position + vertex.normal * 0.6f + toSun * 1.2f;
    int covered = 0;
    for (int i = 0; i < kTaps; ++i) {
        const float angle = 2 * kPi * i / kTaps;
        covered += casters.Covers(center + 0.5f * Vec3{std::cos(angle), 0, std::sin(angle)});
    }
    // Full cover takes away only half the light; 4 taps of 8 leave 1 - 0.25 = 0.75 of it.
    return sun * (1 - 0.5f * covered / kTaps);
}

Color Lit(const Vertex& vertex, float sunlight, const Daylight& light) {
    const float sky = 1 + 0.1f * std::min(vertex.normal.y, 0.0f) + 0.04f * (1 - sunlight) * vertex.normal.z;
    // Strongest on upright or downward faces at y 0, and nothing on faces that look straight up.
    // Height is measured from the ground, not from a raised floor.
    const float foot = (1 - InverseLerp(0, kFootHeight, vertex.position.y)) * (1 - Clamp01(vertex.normal.y));
    // Shade deepens a colour as well as dimming it; dimming alone turns pastels to mud.
    const float peak = std::max({vertex.color.r, vertex.color.g, vertex.color.b, 0.01f});
    // Squaring and dividing by the peak keeps the strongest channel and lowers the others: (1,
    // 0.5, 0.5) tends toward (1, 0.25, 0.25). The 0.01 in the peak avoids dividing by zero on
    // black.
    const Color deepened = Lerp(vertex.color, vertex.color * vertex.color / peak, 0.45f * (1 - sunlight));
    const Color color = Darker(deepened, 0.12f * foot) * Lerp(light.shade, light.lit, sunlight) * sky;
    return WithAlpha(glm::min(color, 1.0f), 1);
}

// Sorts triangles into squares of ground, a node for each.
void AddChunks(Model& model, const Model::Material& material, const std::vector<Triangle>& triangles,
               Vec2 from, Vec2 to) {
    std::map<std::array<int, 3>, Shape> chunks;
    for (const Triangle& t : triangles) {
        Bounds box;
        for (const Vertex& vertex : t) box.Include(vertex.position);
        const Vec2 center{box.Center().x, box.Center().z};
        // Large triangles are kept apart, so that they do not swell a chunk's box.
        const bool isFar =
            glm::clamp(center, from, to) != center || glm::length(box.Size()) > kChunkSize * 1.5f;
        // Rounding down, not toward zero, keeps the squares beside the axes the same size as the
        // rest. A near, opaque triangle centred at (30, -5) goes to cell (1, -1); a transparent
        // one uses squares of 48 and goes to (0, -1).
        const glm::ivec2 cell{
            glm::floor(center / (isFar ? kFarChunkSize : kChunkSize * (material.transparent ? 2 : 1)))};
        Shape& chunk = chunks[{isFar, cell.x, cell.y}];
        for (Vertex vertex : t) {
            // The light is baked, so normals are left out and must not keep vertices from welding.
            vertex.normal = kUp;
            chunk.indices.push_back(std::uint32_t(chunk.vertices.size()));
            chunk.vertices.push_back(vertex);
        }
    }
    for (const auto& [cell, chunk] : chunks) {
        AddNode(model, fmt::format("{}{} {} {}", cell[0] ? "Far" : "", material.name, cell[1], cell[2]),
                chunk);
        model.meshes.back().normals.clear();
        // The index is that of the material pushed after this loop, so nothing else may add a
        // material in between.
        model.meshes.back().submeshes = {
            {0, std::uint32_t(chunk.indices.size()), int(model.materials.size())}};
    }
    model.materials.push_back(material);
}

}  // namespace

Scenery::Scenery(Vec2 from, Vec2 to, const Daylight& light) : light_(light) {
    AddFloor(from, to, 0);
}

Scenery& Scenery::operator+=(const Shape& shape) {
    all_ += shape;
    return *this;
}

void Scenery::AddFloor(Vec2 from, Vec2 to, float height) {
    floors_.push_back({glm::min(from, to), glm::max(from, to), height});
}

Model Scenery::Bake() const {
    const Vec3 sun = glm::normalize(light_.sunDirection);
    std::vector<HeightMap> casters;
    std::vector<Triangle> shadows;
    for (const auto& [from, to, height] : floors_) {
        const float lowest = height + kLowestCaster, floor = height;
        casters.push_back(
            Drawn({from, to, floor, sun}, all_, [&](const Triangle& t) { return Top(t) > lowest; }));
        // Finds undersides resting on or just above the floor, drawn straight down so that the
        // dark patch sits directly beneath them. The middle of each, raised a little, must also be
        // covered by a caster, which is why the caster map is drawn first.
        const HeightMap feet = Drawn({from, to, floor, -kUp}, all_, [&](const Triangle& t) {
            return Facing(t).y < -0.2f && Top(t) < floor + kContactHeight && Top(t) > floor - kLayer &&
                   casters.back().Covers((t[0].position + t[1].position + t[2].position) / 3.0f +
                                         kUp * kLowestCaster);
        });
        const Color contact = WithAlpha(light_.shadow, light_.shadow.a * kContactStrength);
        const Shape layers = casters.back().Silhouette(lowest, kShadowSoftness, light_.shadow) +
                             feet.Silhouette(floor - 1, kContactSoftness, contact);
        EachTriangle(layers.Up(floor + kShadowLift), [&](const Triangle& t) { shadows.push_back(t); });
    }

    Shape lit = all_;
    for (Vertex& vertex : lit.vertices) {
        // Upward faces at floor level are lit as if in full sun, because the shadow layer is laid
        // over them; shading them here as well would darken them twice.
        const bool isFloor = vertex.normal.y > 0.99f && std::ranges::any_of(floors_, [&](const Floor& floor) {
                                 return vertex.position.y < floor.height + kShadowLift &&
                                        (floor.height == 0 || vertex.position.y > floor.height - kLayer);
                             });
        if (!vertex.glows)
            vertex.color = Lit(vertex, isFloor ? 1 : Sunlight(vertex, casters[0], -sun), light_);
    }
    std::vector<Triangle> visible;
    EachTriangle(lit, [&](const Triangle& t) {
        // The test comes after the height maps, so a face that no camera sees still casts its
        // shadow.
        if (CanBeSeen(t, eyes_)) visible.push_back(t);
    });

    Model model;
    AddChunks(model, {.name = "Scenery", .unlit = true}, visible, floors_[0].from, floors_[0].to);
    AddChunks(model, {.name = "Shadow", .unlit = true, .transparent = true}, shadows, floors_[0].from,
              floors_[0].to);
    // Chunks carry only vertices and indices, so the solids need a node of their own.
    if (!all_.solids.empty()) AddNode(model, "Solids", {.solids = all_.solids});
    return model;
}

}  // namespace brawn::art
