// The end of a pier at sunset, with a fairground wheel against the sun.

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

constexpr Color kDusk = Rgb(0x6B2C7E), kGlow = Rgb(0xFFD873), kHorizon = Rgb(0xFF9A62);

// The planks are 2.35 deep at a pitch of 2.5, so the dark sheet underneath shows through as gaps
// of 0.15. The 45 rows run from z 20.7 down to -89.3.
Shape Deck() {
    constexpr Color kPlanks[]{Rgb(0xD98B57), Rgb(0xC4764B), Rgb(0xE59C62), Rgb(0xCD8152), Rgb(0xB96B48)};
    Shape deck = Rect({60, 114}, Rgb(0x6E3548)).At(0, 0, -35);
    for (int row = 0; row < 45; ++row) {
        // Rows alternate between five boards of 12 and three of 20. Their joints fall at 6 and 18
        // or at 10 from the middle, so they never line up between neighbouring rows.
        const int boards = row % 2 ? 3 : 5;
        const float length = 60.0f / boards;
        for (int i = 0; i < boards; ++i)
            deck += Rect({length - 0.15f, 2.35f}, Cycle(kPlanks, row * 3 + i * 2 + row / 4))
                        .At(length * (i + 0.5f) - 30, kLayer, 20.7f - 2.5f * row);
    }
    deck += Border(Circle(9.5f, 40), 0.6f, kPanel).Up(3 * kLayer) +
            Border(Circle(8.5f, 40), 0.3f, kTeal).Up(3 * kLayer);
    deck += Lettering("THE PIER", 1.5f, kPanel).Flat().At(0, 3 * kLayer, -11).Glowing().Shadowless();
    return deck + Decal(Star(6, 1.8f, 4), kTeal).Turned(45).Up(3 * kLayer) +
           Decal(Star(8, 1.8f, 4), kPanel).Up(5 * kLayer);
}

// A length of 60 gives 13 posts with 12 spaces of 5. Lengths should be multiples of 5, or the
// posts stop short of the rails' ends.
Shape Railing(float length) {
    return Block({0.7f, 4, 0.7f}, kPanel).Repeated(int(length / 5) + 1, {5, 0, 0}) +
           Block({length, 0.4f, 0.4f}, kPanel).Repeated(2, {0, 1.6f, 0}).Up(2.4f);
}

Shape Wheel() {
    constexpr float kRadius = 17;
    // A spoke is as long as the radius and is centred halfway out, so it reaches from the hub to
    // the rim.
    Shape wheel = Painting(Border(Circle(kRadius, 24), 0.6f, kDusk) + Border(Circle(11, 24), 0.35f, kDusk) +
                           Rect({0.3f, kRadius}, kDusk).Ring(12, kRadius / 2));
    wheel +=
        Painting(Disc(0.45f, kPanel, 6).Ring(24, kRadius) + Decal(Star(2.6f, 1.3f), kCoin)).At(0, 0, -0.3f);
    for (int i = 0; i < 12; ++i) {
        // The half step hangs the cars at 15, 45, 75 degrees and so on, midway between the spokes.
        // They are placed by sine and cosine rather than with Ring, which would turn them; this
        // way each hangs upright from its pivot at the top.
        const float angle = 2 * kPi * (i + 0.5f) / 12;
        const Shape car =
            Decal({{-1.1f, -3}, {1.1f, -3}, {1.7f, -1.2f}, {0, 0}, {-1.7f, -1.2f}}, Cycle(kBrights, i));
        wheel += Painting(car).At(kRadius * std::cos(angle), kRadius * std::sin(angle), -0.6f);
    }
    return wheel.Up(26) + Painting(Decal({{9, -3}, {10.5f, -3}, {0, 27}}, kDusk).MirroredX() +
                                   Rect({44, 3}, kDusk).At(0, 0, -1))
                              .At(0, 0, 0.4f);
}

/// The sea lies below the deck, where baked scenery cannot go.
Shape SeaAndSky() {
    // The whites are placeholders, as Painted recolours the sea by distance from the centre. Wedge
    // corners lie at 260 / cos(7.5 degrees), about 262, so the ratio needs its clamp. Painting
    // comes before the drop to -3 to keep height out of the distance.
    Shape view =
        Rays(260, 24, kWhite, kWhite, kWhite)
            .Painted([](Vec3 p) { return Lerp(Rgb(0x3B3FB0), Rgb(0xA04AA8), Clamp01(glm::length(p) / 260)); })
            .Up(-3);
    // The glints drift to x -12.5 by the last one, leading towards the sun at -14, and lie 0.2
    // above the water.
    for (int i = 0; i < 26; ++i)
        view += Disc(1, kGlow, 6)
                    .Scaled(8 + 5 * Scatter(i, 2), 1, 0.6f + 0.08f * i)
                    .At(-0.5f * i + 5 * Scatter(i, 3), -2.8f, 30 + 7 * i);
    // The sun reaches down to 26 - 38 = -12, so the sea at -3 cuts off its foot.
    view += Painting(Disc(38, kGlow, 40)).Gradient(Rgb(0xFF7A4A), Rgb(0xFFF6B0)).At(-14, 26, 220);
    // Each streak has its own distance, from 200 to 214.5, so crossing streaks do not share a
    // plane and all stay in front of the sun at 220.
    for (int i = 0; i < 30; ++i) {
        const Shape streak =
            Painting(Disc(1, kWhite, 12).Scaled(30 + 10 * Scatter(i, 4), 1, 3)).Gradient(kGlow, kPink);
        view += streak.At(0, 34 + 17 * (i % 5), 200 + 0.5f * i).Turned(47.0f * i - 8);
    }
    // Nine places of 40 degrees go round the horizon, and starting at 1 leaves the one behind the
    // sun open.
    for (int i = 1; i < 9; ++i)
        view += Cone(40, 18 + 8 * Scatter(i, 5), kDusk, 7)
                    .Gradient(kHorizon, kDusk)
                    .At(0, -3, 200)
                    .Turned(40.0f * i);
    const Shape gull = Painting(Decal({{0, 0}, {1, 1}, {2.4f, 0.5f}, {1, 0.55f}}, kDusk).MirroredX());
    for (int i = 0; i < 5; ++i) view += gull.At(-20 + 4 * i, 36 + 5 * Scatter(i, 6), 80);
    return view + Wheel().Turned(14).At(19, 0, 95);
}

Shape Booth(std::string_view name, Color color) {
    return Box({11, 9, 8}, color) + Cone(9, 5, color, 12).Gored(12, {color, kPanel}).Up(9) +
           Painting(Rect({8, 3}, kGlow)).At(0, 4.2f, -4.1f) +
           Lettering(name, 1.6f, kPanel).Glowing().At(0, 7.2f, -4.2f);
}

Model BuildPier() {
    Scenery scenery{{-30, -20},
                    {30, 22},
                    {.sunDirection = kArenaSun, .lit{1.05f, 0.9f, 0.8f, 1}, .shade{0.75f, 0.55f, 0.78f, 1}}};
    // The side railings span 110 about z -33.5, from -88.5 to 21.5, where they meet the far
    // railing.
    scenery +=
        Deck() + Railing(60).At(0, 0, 21.5f) + Railing(110).Turned(90).At(29.5f, 0, -33.5f).MirroredX();
    scenery += StreetLamp(kTeal).Scaled(1.4f).At(12, 0, 20.5f).MirroredX() +
               Bunting({-12, 13.5f, 20.5f}, {12, 13.5f, 20.5f}).Shadowless();
    scenery += Barrel().At(-9, 0, 12) + Crate().Turned(20).At(13, 0, 12);
    scenery += Booth("FISH", kTeal).Turned(90).At(24, 0, -26) +
               Booth("ICES", kPink).Turned(-90).At(-24, 0, -26) +
               Booth("FUN FAIR", kDanger).Scaled(2.5f).Turned(180).At(0, 0, -88);
    Audience audience;
    audience.Surround({52, 35}, 200, kDusk, 0.25f, 13);
    Model model = scenery.Bake();
    // AddUnlit appends to a finished Model, so the sea and the crowd have to wait for Bake.
    AddUnlit(model, "Sea", SeaAndSky());
    audience.AddTo(model);
    return model;
}

const Recipe kPier{"models/stages/pier.glb", BuildPier};

}  // namespace
}  // namespace brawn::art
