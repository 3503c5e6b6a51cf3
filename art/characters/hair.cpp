/*
 * Builds hair as signed distance solids around the cranium's centre and turns them into shaded
 * meshes. `Sculpt` picks the builder for a style; most builders start from the shared `Cap`, while
 * `Ponytail` and `Bob` start from `Fringe`, and then add or carve further solids. `Shaded`
 * polygonizes the finished solid and samples that same distance function again to bake light and
 * dark into the vertex colours.
 */
#include "art/characters/head.h"
#include "art/kit/sdf_mesh.h"

namespace brawn::art {
namespace {

using namespace sdf;

/// Hair of even depth, clear of the brow, the ears and the nape.
Clay Cap(float depth) {
    // The half space slopes down toward the back: it removes what lies below y = -0.07 + 0.38 z,
    // which is -0.013 at z = 0.15 but -0.127 at z = -0.15. So the hair reaches further down behind
    // than in front.
    Clay cap;
    cap.Add(Ellipsoid({0, 0.004f, -0.003f}, kCraniumRadii + depth))
        .Carve(RoundBox({0, -0.085f, 0.2f}, {0.3f, 0.2f, 0.125f}, 0.06f), 0.012f)
        .Carve(HalfSpace({0, -0.07f, 0}, {0, 1, -0.38f}), 0.012f)
        .Carve(Mirrored(Ellipsoid({0.18f, -0.04f, -0.005f}, {0.07f, 0.062f, 0.044f})), 0.01f);
    return cap;
}

Distance Moustache(float size) {
    // `size` stretches the sideways reach and the thickness at the root, but no height or depth,
    // so the moustache stays in place under the nose. Its tips end at x = 0.079 for 0.9 and at
    // 0.119 for 1.35.
    return Mirrored(Horn({0.016f, -0.085f, 0.178f}, 0.016f * size, {0.065f * size, -0.115f, 0.178f},
                         {0.088f * size, -0.07f, 0.16f}, 0.007f));
}

Distance Beard(BodyType type) {
    // A shell 0.018 outside the skull plus a lump at the chin. The carves come last so that they
    // trim both: the back, everything above y = 0.03, the face, and the mouth. The lambda holds
    // the skull by value because it is still called after this function has returned.
    Clay beard;
    beard.Add([skull = Skull(type)](Vec3 point) { return skull(point) - 0.018f; })
        .Add(Ellipsoid({0, -0.205f, 0.105f}, {0.09f, 0.07f, 0.075f}), 0.04f)
        .Carve(HalfSpace({0, 0, 0.025f}, {0, 0.25f, 1}), 0.015f)
        .Carve(HalfSpace({0, 0.03f, 0}, -kUp), 0.01f)
        .Carve(Ellipsoid({0, 0.02f, 0.17f}, {0.175f, 0.125f, 0.13f}), 0.015f)
        .Carve(Ellipsoid({0, -0.118f, 0.18f}, {0.078f, 0.058f, 0.09f}), 0.012f);
    return beard;
}

Clay Quiff() {
    Clay hair = Cap(0.014f);
    hair.Add(Ellipsoid({0, 0.125f, -0.005f}, {0.135f, 0.08f, 0.15f}), 0.02f);
    for (const Vec2 lock : {Vec2{-0.078f, 0.205f}, Vec2{-0.01f, 0.25f}, Vec2{0.062f, 0.228f}}) {
        hair.Add(Horn({lock.x * 0.9f, 0.148f, 0.05f}, 0.056f, {lock.x, 0.15f, 0.175f},
                      {lock.x + 0.04f, lock.y, 0.175f}, 0.011f),
                 0.01f);
    }
    // The camera mostly sees him from behind, so the back has locks too.
    for (const float x : {-0.075f, 0.0f, 0.075f}) {
        // Lowers the outer locks and brings them forward to follow the round of the head: 0 in the
        // middle, about 0.026 at x = 0.075.
        const float lag = std::abs(x) * 0.35f;
        hair.Add(Horn({x * 0.8f, 0.15f - lag, -0.04f}, 0.052f, {x, 0.13f - lag, -0.15f + lag},
                      {x * 1.3f, 0.12f - lag, -0.215f + lag}, 0.01f),
                 0.008f)
            .Add(Horn({x, 0.04f, -0.135f + lag}, 0.05f, {x * 1.1f, -0.04f, -0.15f + lag},
                      {x, -0.115f, -0.14f + lag}, 0.012f),
                 0.008f);
    }
    return hair;
}

Distance Spike(float pitch, float yaw, float radius, float length) {
    // Pitch 0 points forward, 90 straight up, and more than 90 over the top to the back. The root
    // sits 0.145 from the centre, inside the smallest cranium radius of 0.165, so no gap shows
    // under the spike.
    const Vec3 outward = Euler(-pitch, yaw, 0) * kForward;
    return Limb(outward * 0.145f, radius, outward * (0.17f + length) + kUp * 0.03f, 0.009f);
}

Clay Spikes() {
    Clay hair = Cap(0.014f);
    hair.Add(Spike(88, 0, 0.06f, 0.09f), 0.01f);
    for (int i = 0; i < 6; ++i) hair.Add(Spike(54, 60.0f * float(i), 0.056f, 0.085f), 0.01f);
    // Yaw runs from 90 to 270 degrees, across the sides and the back, which keeps this low row out
    // of the face.
    for (int i = 0; i < 5; ++i) hair.Add(Spike(22, 90 + 45.0f * float(i), 0.05f, 0.06f), 0.01f);
    return hair;
}

Clay Mohawk() {
    Clay hair;
    // A crest without a cap, so the sides stay bald. Pitch goes from 48 to 192 degrees, from above
    // the brow to just below straight back, while the spikes shorten from 0.12 to 0.072.
    for (int i = 0; i < 7; ++i)
        hair.Add(Spike(48 + 24.0f * float(i), 0, 0.052f, 0.12f - 0.008f * float(i)), 0.025f);
    return hair;
}

Clay Afro() {
    constexpr int kCurls = 34;
    constexpr float kGoldenAngle = 137.508f;
    const Vec3 center{0, 0.09f, -0.04f};
    Clay hair = Cap(0.016f);
    hair.Add(Ellipsoid(center, {0.195f, 0.17f, 0.185f}), 0.02f);
    for (int i = 0; i < kCurls; ++i) {
        // Equal steps in the sine of the pitch give each curl an equal share of the sphere's area,
        // and the golden angle keeps neighbours from lining up. The pitch falls from about 78
        // degrees at the first curl to about -29 at the last.
        const float pitch = glm::degrees(std::asin(1 - 1.5f * (float(i) + 0.5f) / kCurls));
        const Vec3 curl =
            center + Euler(-pitch, kGoldenAngle * float(i), 0) * kForward * Vec3{0.165f, 0.14f, 0.155f};
        // Leaves out curls that are both in front and low, which would hang over the face.
        if (curl.z < 0.02f || curl.y > 0.14f) hair.Add(Ellipsoid(curl, Vec3{0.062f}), 0.012f);
    }
    return hair;
}

Clay Lumberjack(BodyType type) {
    return Cap(0.013f)
        .Add(RoundBox({0, 0.155f, 0.015f}, {0.115f, 0.056f, 0.145f}, 0.055f), 0.03f)
        .Add(Beard(type), 0.01f)
        .Add(Moustache(0.9f), 0.008f);
}

Clay Strongman() {
    // Removes what lies above y = 0.06 - 0.1 z, which leaves a bald crown with a ring of hair
    // around it.
    return Cap(0.016f).Carve(HalfSpace({0, 0.06f, 0}, {0, -1, -0.1f}), 0.02f).Add(Moustache(1.35f));
}

Clay TopKnot() {
    return Cap(0.018f)
        .Add(Limb({0, 0.17f, -0.06f}, 0.04f, {0, 0.2f, -0.06f}, 0.028f), 0.02f)
        .Add(Ellipsoid({0, 0.232f, -0.035f}, {0.062f, 0.042f, 0.08f}), 0.01f);
}

/// Parted off centre and swept to both temples.
Clay Fringe() {
    return Cap(0.02f)
        .Add(Horn({0.04f, 0.145f, 0.1f}, 0.048f, {-0.11f, 0.13f, 0.16f}, {-0.16f, 0.01f, 0.07f}, 0.016f),
             0.01f)
        .Add(Horn({0.07f, 0.135f, 0.09f}, 0.04f, {0.145f, 0.11f, 0.12f}, {0.163f, 0.01f, 0.06f}, 0.016f),
             0.01f);
}

Clay Ponytail() {
    return Fringe()
        .Add(Limb({0, 0.12f, -0.12f}, 0.036f, {0, 0.17f, -0.17f}, 0.03f), 0.01f)
        .Add(Horn({0, 0.19f, -0.205f}, 0.06f, {0, 0.17f, -0.33f}, {0, -0.12f, -0.255f}, 0.014f), 0.01f);
}

Clay Bob() {
    // The curtain is carved on its own before it joins the fringe; carving the sum would cut the
    // fringe away from the face too.
    Clay curtain;
    curtain.Add(Limb({0, 0.02f, -0.015f}, 0.19f, {0, -0.07f, -0.025f}, 0.215f))
        .Carve(HalfSpace({0, -0.17f, 0}, kUp), 0.05f)
        .Carve(RoundBox({0, -0.1f, 0.2f}, {0.145f, 0.22f, 0.22f}, 0.07f), 0.03f);
    return Fringe().Add(curtain, 0.015f);
}

Clay Sculpt(HairStyle style, BodyType type) {
    switch (style) {
        case HairStyle::Quiff: return Quiff();
        case HairStyle::Spikes: return Spikes();
        case HairStyle::Mohawk: return Mohawk();
        case HairStyle::Afro: return Afro();
        case HairStyle::Lumberjack: return Lumberjack(type);
        case HairStyle::Strongman: return Strongman();
        case HairStyle::TopKnot: return TopKnot();
        case HairStyle::Ponytail: return Ponytail();
        case HairStyle::Bob: return Bob();
    }
    // A value without a case above gives an empty solid.
    return {};
}

// The bounds are shared by all styles, so a new one has to fit inside them or be cut off.
Mesh Shaded(const Distance& hair, int triangles) {
    Mesh mesh = Polygonize(
        hair,
        {.bounds = {{-0.28f, -0.32f, -0.38f}, {0.28f, 0.38f, 0.3f}}, .cell = 0.008f, .triangles = triangles});
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Darker between the locks and toward the nape.
        constexpr float kReach = 0.03f;
        // On an open surface the point 0.03 out is about 0.03 from the hair, which gives 1.
        // Between locks another one is nearer: a distance of 0.015 gives 0.5, and a brightness of
        // 0.8 before the height counts.
        const float open = Clamp01(hair(mesh.positions[i] + mesh.normals[i] * kReach) / kReach);
        const float height = InverseLerp(-0.1f, 0.22f, mesh.positions[i].y);
        mesh.colors.push_back({Vec3{Lerp(0.6f, 1.0f, open) * Lerp(0.82f, 1.0f, height)}, 1});
    }
    return mesh;
}

}  // namespace

Mesh HairMesh(HairStyle style, BodyType type) {
    return Shaded(Sculpt(style, type), 1000);
}

Mesh FlatHairMesh() {
    return Shaded(Cap(0.016f), 400);
}

}  // namespace brawn::art
