/*
 * Models the head as a distance solid, meshes it and tints the vertices. `Skull` joins the shared
 * cranium to a jaw for the body type, and `HeadMesh` adds ears and nose to that. The flush is
 * painted after meshing, by distance from a few spots that the modelling partly shares.
 */
#include "art/characters/head.h"

#include "art/kit/sdf_mesh.h"

namespace brawn::art {

using namespace sdf;

Distance Skull(BodyType type) {
    Clay skull;
    skull.Add(Ellipsoid({0, 0, 0}, kCraniumRadii));
    // Only the jaw differs between the types. The cranium has to stay the same, since hair is
    // modelled on its radii.
    switch (type) {
        case BodyType::Fighter:
            return skull.Add(RoundBox({0, -0.108f, 0.038f}, {0.122f, 0.104f, 0.122f}, 0.088f), 0.04f);
        case BodyType::Heavy: return skull.Add(Ellipsoid({0, -0.1f, 0.025f}, {0.172f, 0.122f, 0.15f}), 0.04f);
        case BodyType::Woman:
            return skull.Add(Ellipsoid({0, -0.085f, 0.045f}, {0.112f, 0.115f, 0.116f}), 0.05f);
    }
    return skull;
}

Mesh HeadMesh(BodyType type) {
    const float nose = type == BodyType::Woman ? 0.68f : 1;
    const Vec3 noseTip{0, -0.052f, 0.178f};
    const Vec3 earHollow{0.186f, -0.032f, 0.016f};
    Clay ear;
    // The hollow is carved while there is one ear, so mirroring copies it to the other side.
    ear.Add(Ellipsoid({0.172f, -0.032f, -0.005f}, {0.034f, 0.046f, 0.022f}, {0, 30, -10}))
        .Carve(Ellipsoid(earHollow, {0.018f, 0.026f, 0.018f}), 0.01f);
    Clay head;
    head.Add(Skull(type))
        .Add(Mirrored(ear), 0.012f)
        .Add(Ellipsoid(noseTip, Vec3{0.032f, 0.025f, 0.03f} * nose), 0.012f)
        .Add(Limb({0, -0.005f, 0.16f}, 0.012f * nose, noseTip, 0.02f * nose), 0.012f);

    Mesh mesh = Polygonize(head, {.bounds = {Vec3{-0.26f}, Vec3{0.26f}}, .cell = 0.006f, .triangles = 900});
    // The face is lit as if it leaned back, which keeps the mouth out of the shade.
    for (Vec3& normal : mesh.normals) normal = glm::normalize(normal + kUp * (0.45f * Clamp01(normal.z)));
    for (const Vec3 point : mesh.positions) {
        // The spots are given for the right side; folding x over paints the left side alike.
        const Vec3 right{std::abs(point.x), point.y, point.z};
        const auto near = [&](Vec3 spot, float reach) {
            return 1 - glm::smoothstep(0.0f, reach, glm::distance(right, spot));
        };
        // The strongest spot wins instead of a sum, so the blend never passes 1 where spots
        // overlap. A point 0.0225 from the ear's hollow, half its reach, gets 0.5; the cheeks stop
        // at 0.6.
        const float flush = std::max({near(noseTip + Vec3{0, -0.01f, 0.025f}, 0.06f), near(earHollow, 0.045f),
                                      0.6f * near({0.105f, -0.065f, 0.13f}, 0.065f)});
        mesh.colors.push_back(Lerp(kWhite, Rgb(0xFFBDB5), flush));
    }
    return mesh;
}

}  // namespace brawn::art
