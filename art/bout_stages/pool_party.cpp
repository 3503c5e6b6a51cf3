// A candy-coloured pool party: a round deck in the water. Its haze is thick, so everything stands close.

#include "art/kit/props/nature.h"
#include "art/kit/props/paints.h"
#include "art/kit/props/street.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "content/stages/arena.h"

namespace brawn::art {
namespace {

// Builds a round deck in a pool and rings it with rails, dancers, windbreaks and sweets. Most
// pieces are modelled at the origin, pushed out along +z and then turned about the centre, so the
// order of At and Turned matters: a turn before the shift spins a piece on the spot, a turn after
// it swings the piece round the pool. Spectators gather in `audience`, which is added once the
// scenery has been baked.
constexpr Color kCandy = Rgb(0xFF3F9A), kWater = Rgb(0x00C8F0), kMint = Rgb(0x4DF0C0);
constexpr Color kSweets[]{kCandy, kCoin, kMint, kVideo, kPlayer};
constexpr float kDeck = 7.2f, kPool = 13.5f;

// Flat sheets are stacked one kLayer apart, from the ground at 0 to the star at 6, so that no two
// of them share a plane and flicker. A new sheet needs a height of its own.
Shape Pool() {
    Shape pool = Disc(120, kBlossom, 12) + Checker({60, 60}, 20, 20, {kWhite, Rgb(0xFF7DB8)}).Up(kLayer) +
                 Disc(kPool + 0.9f, kWhite, 32).Up(2 * kLayer) +
                 Disc(kPool, kWater, 32).Up(3 * kLayer).Glowing();
    // Turning by 137.5 degrees, the golden angle, spreads the glints evenly without visible
    // spokes. They are stretched in x before the shift along z, so each lies along the rim rather
    // than across it.
    for (int i = 0; i < 44; ++i)
        pool += Disc(0.16f, Lighter(kWater, 0.7f), 6)
                    .Scaled(5, 1, 1)
                    .At(0, 4 * kLayer, 10.4f + 2.4f * Scatter(i, 1))
                    .Turned(137.5f * i)
                    .Glowing();
    return pool + Rays(kDeck, 24, kWhite, kMint, Lighter(kMint, 0.3f)).Up(5 * kLayer) +
           Torus(kDeck, 0.3f, kCandy, 32, 4).Gored(16, {kCandy, kWhite}) +
           Decal(Star(2, 1), kCoin).Up(6 * kLayer);
}

Shape SwimRing(Color color) {
    return Torus(1.15f, 0.48f, color, 12, 5).Gored(6, {color, kWhite}).Up(0.2f);
}

/// Looks toward -x.
Shape Flamingo() {
    const Path neck = Spline({{-1.3f, 0.5f, 0}, {-1.9f, 1.8f, 0}, {-1.2f, 3.3f, 0}, {-1.7f, 4.3f, 0}}, 3);
    return Torus(1.4f, 0.62f, kCandy, 12, 6).Up(0.4f) + Tube(neck, 0.45f, kCandy, 6, 0.32f) +
           Sphere(0.6f, kCandy, 8).At(-1.9f, 4.4f, 0) +
           Tube({{-2.3f, 4.4f, 0}, {-3, 4.1f, 0}, {-3.1f, 3.5f, 0}}, 0.3f, kInk, 5, 0.05f) +
           Sphere(0.13f, kInk, 5).At(-2, 4.6f, 0.52f).MirroredZ() +
           Cone(0.6f, 1.5f, kWhite, 5).Turned(0, 0, -40).At(1.6f, 0.6f, 0);
}

Shape Lollipop(Color color, float height) {
    // The sweet sits 0.2 in front of the axis, just clear of the stick, whose radius is 0.16.
    return Cylinder(0.16f, height, kWhite, 5) +
           Painting(Disc(1.9f, color, 16) + Rays(1.6f, 10, color, kWhite, Lighter(color, 0.5f)).Up(0.05f))
               .At(0, height, -0.2f);
}

Shape Balloons(int seed) {
    Shape bunch;
    for (int i = 0; i < 3; ++i) {
        const Vec3 top{1.3f * (i - 1), 11 + 1.2f * (i % 2), 0};
        bunch += Sphere(0.85f, Cycle(kSweets, seed + i), 8).Scaled(1, 1.2f, 1).At(top) +
                 Rod(Vec3{0}, top, 0.03f, kWhite, 3);
    }
    return bunch.Shadowless();
}

Shape Rainbow() {
    Shape bow;
    for (int band = 0; band < 5; ++band) {
        Path arc;
        // A half circle drawn flat from yaw -90 to 90; Painting then stands it up. Bands are 0.82
        // wide but 0.8 apart, so they overlap slightly and leave no gaps, and the small lift per
        // band keeps the overlaps from flickering.
        for (int i = 0; i <= 16; ++i)
            arc.push_back(Euler(0, 180.0f * i / 16 - 90, 0) * Vec3{0, 0, 8.5f - 0.8f * band});
        // Indexes kSweets directly, so there can be no more bands than its five colours.
        bow += Ribbon(arc, 0.82f, kSweets[band]).Up(0.02f * band);
    }
    const Shape cloud =
        Disc(1.7f, kWhite, 10).Repeated(3, {1.8f, 0, 0}) + Disc(1.7f, kWhite, 10).At(0, 0, 1.2f);
    // The clouds sit on the feet of the middle band, whose radius is 8.5 - 0.8 * 2 = 6.9.
    return Painting(bow + cloud.At(6.9f, 0.2f, 0).MirroredX());
}

Model BuildPoolParty() {
    Scenery scenery{{-18, -6}, {18, 20}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-30, 1, -50}, {30, 30, 10}});
    scenery += Pool() + Rainbow().At(0, 7.5f, 17.5f) + Flamingo().Turned(15).At(4.8f, 0, 9.3f);
    scenery +=
        Sphere(1.1f, kWhite, 12).Gored(6, {kCoin, kWhite, kDanger}).Turned(30, 0, 20).At(-0.8f, 0.8f, 9.4f);
    Audience audience;
    // Yaws run from -133 to 133, which leaves the -z side open. At radius 16.9 a step of 9.5
    // degrees is about 2.8 long, so strips 2.9 wide close up.
    for (int i = -14; i <= 14; ++i) {
        const float yaw = 9.5f * i;
        // A windbreak, dark enough to set the dancers off through the haze.
        const Shape strip =
            Rect({2.9f, 6.5f}, kWhite).At(0, 0, 3.25f) + Disc(1.45f, kWhite, 10).At(0, 0, 6.5f);
        scenery +=
            Painting(strip.Painted(i & 1 ? Rgb(0x1030E0) : Rgb(0x00B4FF))).At(0, 0, kPool + 3.4f).Turned(yaw);
        // `i & 1` is 0 or 1 for negative i too, where `i % 2` would give -1 and pull dancers
        // forward instead of back.
        audience += Spectator(900 + i, kBlossom, 0)
                        .Scaled(1.15f)
                        .At(0, 1.1f, kPool + 1.6f + 0.3f * (i & 1))
                        .Turned(yaw);
        scenery += Panel({2.45f, 1.7f}, i & 1 ? kCandy : kWhite, i & 1 ? kCandy : kWhite)
                       .At(0, 0, kPool + 1)
                       .Turned(yaw);
    }
    for (int i = 0; i < 9; ++i) {
        const float yaw = 72 + 31.0f * i;
        scenery += SwimRing(Cycle(kSweets, i)).At(0, 0, 10.4f).Turned(yaw);
        // Yaws run from 72 to 320 in steps of 31. Rings at 134, 165, 196 and 227 lie within 60
        // degrees of the -z side and stay empty.
        if (std::abs(yaw - 180) > 60)
            audience += Spectator(950 + i, kBlossom, 0).At(0, -0.6f, 10.4f).Turned(yaw);
    }
    for (const int side : {-1, 1}) {
        scenery += PalmTree(2 + side).Scaled(0.95f).Turned(90 + 90.0f * side).At(10.5f * side, 0, 13.5f);
        for (int i = 0; i < 2; ++i) {
            // The colour index can be -1 (i 0, side -1), so Cycle has to wrap below zero.
            scenery += Lollipop(Cycle(kSweets, i + side), 8 + 2.0f * (i % 2))
                           .At(0, 0, kPool + 3)
                           .Turned(side * (52 + 22.0f * i));
            scenery += Balloons(i + side).At(0, 0, kPool + 2.5f).Turned(side * (24 + 38.0f * i));
        }
    }
    scenery += Bunting({-9, 14, 11}, {9, 14, 11}).Shadowless();
    Model model = scenery.Bake();
    audience.AddTo(model);
    return model;
}

const Recipe kPoolParty{"models/stages/pool_party.glb", BuildPoolParty};

}  // namespace
}  // namespace brawn::art
