/*
 * Provides the unlit painting, background and repeatable scatter helpers that the stage builders
 * share.
 */
#include "art/stages/stagecraft.h"

namespace brawn::art {

Shape Panel(Vec2 size, Color bottom, Color top) {
    return Rect(size, bottom).Upright().Gradient(bottom, top).Up(size.y / 2).Glowing().Shadowless();
}

/// Wedges of two colours about the origin, fading to `rim`.
Shape Rays(float radius, int count, Color even, Color odd, Color rim) {
    Shape rays;
    // Half a wedge's width at the rim, so that neighbouring wedges meet edge to edge.
    const float half = radius * std::tan(kPi / count);
    for (int i = 0; i < count; ++i) {
        const auto fading = [&](Vec3 p) { return Lerp(i % 2 ? odd : even, rim, 0.75f * p.z / radius); };
        rays +=
            Decal({{0, 0}, {half, radius}, {-half, radius}}, rim).Painted(fading).Turned(360.0f * i / count);
    }
    return rays;
}

Shape Painting(const Shape& decal) {
    return decal.Upright().Glowing().Shadowless();
}

float Scatter(int index, int salt) {
    return Noise({1.37f * index, 0.61f * salt, 2.3f}, salt);
}

void AddUnlit(Model& baked, const char* name, Shape shape) {
    // Normals would only keep vertices from welding.
    for (Shape::Vertex& vertex : shape.vertices) vertex.normal = kUp;
    // The mesh just added has to be the last one, since the lines below edit meshes.back(). They
    // drop its normals and gather all its indices into a single submesh.
    AddNode(baked, name, shape);
    Mesh& mesh = baked.meshes.back();
    mesh.normals.clear();
    mesh.submeshes = {{0, std::uint32_t(mesh.indices.size()), 0}};
}

}  // namespace brawn::art
