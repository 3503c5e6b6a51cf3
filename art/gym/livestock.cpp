// Loads that look back at you.

#include "art/gym/loads.h"

namespace brawn::art::loads {
namespace {

constexpr Color kStraw = Rgb(0xFFD65C);

Shape Egg(Vec3 radii, Color color, int sides = 14) {
    // The unit sphere is centred on the origin, so `radii` are half sizes and an egg needs lifting
    // by radii.y to rest on y 0.
    return Sphere(1, color, sides).Scaled(radii.x, radii.y, radii.z);
}

/// A pair that looks along -z, the right one at `place`.
Shape Eyes(float radius, Vec3 place) {
    const Shape eye =
        Sphere(radius, kWhite) + Sphere(radius * 0.55f, kInk, 8).At(-0.1f * radius, 0, -0.62f * radius);
    return eye.At(place).MirroredX();
}

Shape Leg(Vec3 hip, Vec3 hoof, float radius, Color color, Color horn) {
    // The horn carries on in the leg's own direction, so the foot ends 1.3 radii beyond `hoof`,
    // enough to cover the round end of the capsule. The two points must differ, or there is no
    // direction to normalize.
    const Vec3 along = Normalized(hoof - hip);
    return Capsule(hip, hoof, radius, color) +
           Rod(hoof, hoof + along * radius * 1.3f, radius * 1.1f, horn, 8);
}

Shape Hen() {
    return Egg({0.55f, 0.5f, 0.7f}, kWhite).Up(0.45f) +
           Egg({0.33f, 0.45f, 0.33f}, kWhite).At(0, 1.05f, -0.35f) +
           Egg({0.08f, 0.22f, 0.26f}, kDanger, 8).At(0, 1.55f, -0.35f) +
           Cone(0.13f, 0.3f, kOrange, 6).Upright().At(0, 1.1f, -0.64f) +
           Egg({0.08f, 0.14f, 0.08f}, kDanger, 6).At(0, 0.88f, -0.68f) +
           Sphere(0.06f, kInk, 6).At(0.17f, 1.25f, -0.58f).MirroredX() +
           Egg({0.14f, 0.3f, 0.45f}, kWell, 8).At(0.52f, 0.5f, 0.05f).MirroredX() +
           Egg({0.15f, 0.45f, 0.25f}, kWell, 8).At(0, 0.9f, 0.6f);
}

}  // namespace

Shape HayBale() {
    Shape bale = Box({3.8f, 1.9f, 2.2f}, kStraw, 0.35f) +
                 Box({0.2f, 1.98f, 2.3f}, kBark, 0.08f).At(1, -0.02f, 0).MirroredX();
    for (int i = 0; i < 22; ++i) {
        // The root is buried at 1.75, inside the end of the bale at 1.9, and the tip comes out to
        // 2.25. Every use of Noise has its own second coordinate, so that a straw's height, depth
        // and slant do not move together.
        const Vec3 root{1.75f, 0.95f + 0.7f * Noise({i, 0, 0}), 0.9f * Noise({i, 1, 0})};
        const Vec3 tip = root + Vec3{0.5f, 0.3f * Noise({i, 2, 0}), 0.3f * Noise({i, 3, 0})};
        // Even straws stay at the +x end, and odd ones get a half turn to the other.
        bale += Rod(root, tip, 0.04f, Lighter(kStraw, 0.3f), 4).Turned(180.0f * i);
        bale += Rect({0.55f, 0.06f}, Darker(kStraw, 0.2f))
                    .Upright()
                    .At(1.3f * Noise({i, 4, 0}), 0.95f + 0.55f * Noise({i, 5, 0}), -1.11f);
    }
    // The hen's body reaches 0.05 below her origin and the bale is 1.9 high, so at 1.85 she sinks
    // 0.1 into the straw.
    return bale + Hen().Turned(10).Up(1.85f);
}

Shape Pig() {
    constexpr Color kHide = Rgb(0xFFA3B8), kSnout = Rgb(0xFF7C9C);
    const Shape head =
        Egg({1.05f, 0.95f, 0.9f}, kHide) + Eyes(0.24f, {0.42f, 0.33f, -0.68f}) +
        Cylinder(0.42f, 0.5f, kSnout, 12, 0.1f).Upright().Scaled(1.2f, 0.9f, 1).At(0, -0.18f, -0.7f) +
        Egg({0.08f, 0.13f, 0.05f}, kSoil, 6).At(0.18f, -0.18f, -1.2f).MirroredX() +
        Cone(0.38f, 0.75f, kSnout, 8)
            .Scaled(1, 1, 0.45f)
            .Turned(-25, 0, -35)
            .At(0.6f, 0.62f, -0.1f)
            .MirroredX();
    Path tail;
    // A corkscrew along -x: 13 steps of 0.9 radians make nearly two turns while x goes from -1.75
    // to -2.4.
    for (int i = 0; i < 14; ++i)
        tail.push_back({-1.75f - 0.05f * i, 1.6f + 0.2f * std::sin(i * 0.9f), 0.2f * std::cos(i * 0.9f)});
    const Shape rosette =
        Extrude(Star(0.42f, 0.32f, 10), 0.1f, kPlayer) + Sphere(0.2f, kCoin, 8).Scaled(1, 1, 0.6f);
    return Egg({1.9f, 1.3f, 1.25f}, kHide, 16).Up(1.15f) + head.Turned(18).At(1.35f, 1.95f, -0.5f) +
           Leg({1, 0.7f, 0.6f}, {1.75f, 0, 0.9f}, 0.3f, kHide, kSoil).Corners() + Tube(tail, 0.08f, kSnout) +
           rosette.At(-0.4f, 1.4f, -1.22f);
}

Shape Sheep() {
    constexpr Color kFace = Rgb(0x5A5478);
    Shape fleece = Egg({1.8f, 1.2f, 1.1f}, kPanel);
    constexpr int kCurls = 34;
    // Spreads the curls evenly over the fleece. Equal steps in x cut a sphere into bands of equal
    // area, and a turn of 2.4 radians, close to the golden angle, keeps neighbours from lining up
    // in rows. The added half keeps x off the poles: it runs from 0.97 to -0.97, so the root is
    // never of a negative number.
    for (int i = 0; i < kCurls; ++i) {
        const float x = 1 - 2 * (i + 0.5f) / kCurls, round = std::sqrt(1 - x * x), turn = 2.4f * i;
        fleece += Sphere(0.6f, i % 3 ? kWhite : kPanel, 8)
                      .At(1.65f * x, 1.05f * round * std::sin(turn), 0.85f * round * std::cos(turn));
    }
    const Shape head =
        Egg({0.68f, 0.85f, 0.75f}, kFace) + Eyes(0.27f, {0.29f, 0.25f, -0.55f}) +
        Egg({0.17f, 0.11f, 0.1f}, kPink, 8).At(0, -0.3f, -0.7f) +
        Egg({0.48f, 0.18f, 0.22f}, kFace, 8).Turned(0, 0, -20).At(0.92f, 0.25f, 0).MirroredX() +
        Sphere(0.36f, kWhite, 8).Ring(5, 0.3f).Up(0.8f) + Torus(0.62f, 0.12f, kDanger).Up(0.52f);
    return fleece.Up(1.45f) + head.Turned(18).At(1.6f, 2.4f, -1) +
           Leg({1.1f, 0.7f, 0.6f}, {1.9f, -0.15f, 0.9f}, 0.2f, kFace, kInk).Corners() +
           Sphere(0.42f, kWhite, 8).At(-2.35f, 2, 0);
}

Shape Cow() {
    constexpr Vec3 kBody{2.5f, 1.55f, 1.35f};
    Shape body = Egg(kBody, kWhite, 18);
    // Each patch is a cap of a slightly larger hide.
    for (const Vec3 patch :
         {Vec3{-75, 25, 28}, {-100, -22, 20}, {-15, 70, 24}, {80, 20, 30}, {10, 80, 18}, {-80, 75, 20}}) {
        Outline cap;
        // Goes from the rim up to the pole, where the zero radius closes the cap. A patch of 28
        // gets points at 28, 21, 14, 7 and 0 degrees, all at 1.015 from the centre, just clear of
        // the hide.
        for (int i = 4; i >= 0; --i) {
            const float angle = glm::radians(patch.z * i / 4);
            cap.push_back(1.015f * Vec2{std::sin(angle), std::cos(angle)});
        }
        // The cap is turned while it still belongs to a round ball and only then stretched by the
        // body's radii. Stretched first, it would no longer fit the hide after turning.
        body += Lathe(cap, kRubber, 12).Turned(patch.x, patch.y, 0).Scaled(kBody.x, kBody.y, kBody.z);
    }
    const Shape head =
        Egg({0.9f, 1, 0.85f}, kWhite) + Egg({0.42f, 0.48f, 0.3f}, kRubber).At(0.38f, 0.35f, -0.5f) +
        Eyes(0.26f, {0.36f, 0.36f, -0.68f}) + Egg({0.88f, 0.58f, 0.65f}, kBlossom).At(0, -0.48f, -0.55f) +
        Egg({0.11f, 0.14f, 0.08f}, kSoil, 6).At(0.3f, -0.35f, -1.13f).MirroredX() +
        Egg({0.45f, 0.22f, 0.16f}, kRubber, 8).At(1.15f, 0.4f, 0).MirroredX() +
        Tube({{0.45f, 0.75f, 0}, {0.8f, 1.05f, 0}, {0.8f, 1.5f, 0}}, 0.18f, kSand, 6, 0.04f).MirroredX() +
        Cone(0.36f, 0.55f, kCoin, 8, 0.18f).At(0, -1.55f, -0.45f);
    return body.Up(1.4f) + head.Turned(18).At(1.95f, 2.85f, -0.75f) +
           Leg({1.4f, 0.9f, 0.6f}, {2.35f, -0.2f, 0.9f}, 0.33f, kWhite, kRubber).Corners() +
           Tube(Spline({{-2.3f, 1.9f, 0}, {-2.9f, 2.3f, 0}, {-2.8f, 3.1f, 0}}), 0.09f, kWhite) +
           Egg({0.22f, 0.36f, 0.22f}, kRubber, 8).At(-2.78f, 3.3f, 0);
}

Shape Whale(Color color) {
    const Shape body =
        Egg({1.55f, 1.45f, 2}, color, 18) + Egg({1.5f, 1.1f, 1.9f}, kPanel, 18).At(0, -0.42f, -0.1f);
    // The tail starts at z 1, well inside the body that ends at z 2, so the joint is hidden. It
    // narrows from 1.1 to 0.25 on its way to the flukes.
    const Shape tail =
        Tube(Spline({{0, 0, 1}, {0, 0.3f, 2.3f}, {0, 1.3f, 3}, {0, 2.1f, 3}}), 1.1f, color, 10, 0.25f) +
        Egg({0.85f, 0.4f, 0.18f}, color, 10).Turned(0, 0, 28).At(0.65f, 2.4f, 3).MirroredX();
    // The points keep close to the front of the body, which bulges most in the middle; a straight
    // line between the corners would run inside it.
    const Shape smile = Tube(Spline({{-1.15f, 0.05f, -1.35f},
                                     {-0.65f, -0.2f, -1.82f},
                                     {0, -0.28f, -2.01f},
                                     {0.65f, -0.2f, -1.82f},
                                     {1.15f, 0.05f, -1.35f}}),
                             0.06f, kInk);
    const Shape jet = Tube(Spline({{0, 0, 0}, {0, 0.9f, 0.1f}, {0, 1.25f, 0.45f}, {0, 1, 0.8f}}, 3), 0.07f,
                           kGlass, 5, 0.17f);
    // Modelled facing -z, then lifted by the body's half height and turned, so that it lies along
    // x with its head at +x like the other animals.
    return (body + tail + smile + Eyes(0.32f, {0.72f, 0.5f, -1.5f}) + jet.Ring(5).At(0, 1.35f, -0.4f) +
            Egg({0.7f, 0.14f, 0.42f}, Darker(color, 0.15f), 10)
                .Turned(0, 0, -35)
                .At(1.65f, -0.55f, -0.2f)
                .MirroredX())
        .Up(1.45f)
        .Turned(-90);
}

}  // namespace brawn::art::loads
