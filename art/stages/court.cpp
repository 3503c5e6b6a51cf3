// A street court at noon, between graffiti walls and tenements.

#include "art/kit/props/gym.h"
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

// Coats that overlap need different multiples of kLayer, because two at one height would fight for
// the same pixels. A new marking has to lie above whatever it covers.
Shape Court() {
    Shape court = Rect({400, 400}, Rgb(0x6C7399)) + Rect({52, 40}, kTeal).Up(kLayer);
    court += Stripes({46, 32}, 12, {Rgb(0x2F7BF5), Rgb(0x3C8BFF)}).Up(2 * kLayer);
    court +=
        (Rect({10, 11}, kOrange).At(18, 0, 0) + Disc(5.5f, kOrange).At(13, 0, 0)).MirroredX().Up(3 * kLayer);
    // The halfway line spans z -7 to 16 (4.5 plus or minus 11.5). It meets the far edge but stops
    // short of the near one, which leaves room for the lettering at z -9.
    court += (Border(RoundedRect({46, 32}, 0.5f), 0.45f, kWhite) + Rect({0.4f, 23}, kWhite).At(0, 0, 4.5f))
                 .Up(4 * kLayer);
    court += Disc(6.6f, kWhite, 36).Up(5 * kLayer) + Disc(6.2f, kOrange, 36).Up(6 * kLayer);
    court += Decal(Star(5.4f, 2.5f), kCoin).Up(7 * kLayer);
    return court + Lettering("HOOPS", 2.2f, kCoin).Flat().At(0, 6 * kLayer, -9).Glowing().Shadowless();
}

Shape Graffiti(std::string_view word, Color splash, Color paint) {
    // The piece faces -z, so a smaller z is nearer the viewer: splash at 0, ink at -0.1, paint at
    // -0.2. The ink copy is also shifted sideways and down, and shows as a drop shadow.
    Shape piece = Painting(Decal(Star(4.4f, 3.3f, 13), splash).Scaled(2.6f, 1, 0.85f));
    piece += Lettering(word, 3.9f, kInk).At(0.3f, -0.3f, -0.1f);
    piece += Lettering(word, 3.9f, paint).Gradient(paint, kPanel).At(0, 0, -0.2f);
    return piece.Turned(0, 0, 4).Glowing().Shadowless();
}

Shape Wall(std::string_view word, int seed) {
    Shape wall = Block({68, 15, 1}, kBrick).At(0, 0, 0.5f) + Block({68, 0.8f, 1.8f}, kPanel).At(0, 15, 0.5f);
    // As 5 and 13 share no factor, thirteen bricks in succession use thirteen different rows: i =
    // 0, 1, 2, 3 gives rows 0, 5, 10, 2. The highest is centred at 1 + 1.1 * 12 = 14.2, below the
    // wall's top at 15.
    for (int i = 0; i < 60; ++i)
        wall += Painting(Rect({2, 0.8f}, i % 2 ? Darker(kBrick, 0.2f) : Lighter(kBrick, 0.15f)))
                    .At(-32 + 1.08f * i, 1 + 1.1f * (i * 5 % 13), -0.05f);
    wall += Graffiti(word, Cycle(kBrights, seed + 4), kCoin).At(0, 10.8f, -0.2f);
    return wall + Graffiti("POW!", kTeal, kPink).Scaled(0.7f).At(-22, 9, -0.2f) +
           Graffiti("FLEX", kCoin, kPlayer).Scaled(0.7f).At(22, 10, -0.2f);
}

Shape Tenement(int seed) {
    constexpr Color kFronts[]{Rgb(0xFFD27A), Rgb(0x7FC8E8), Rgb(0xF59AA8), Rgb(0x9BDB9B), Rgb(0xB79CF0)};
    // Seeds 0, 1, 2 give 4, 6, 5 storeys, and so heights of 25, 36 and 30.5.
    const int storeys = 4 + seed * 2 % 3;
    const float height = 5.5f * storeys + 3;
    Shape house = Block({15.5f, height, 12}, Cycle(kFronts, seed)).At(0, 0, 6) +
                  Block({16.5f, 1.2f, 13}, kPanel).At(0, height, 6);
    const Shape window = Painting(Rect({3, 3.8f}, kPanel) + Rect({2.3f, 3.1f}, kNavy).Up(0.1f));
    // Windows start at y 15, since BuildCourt stands a wall 15 high in front of the houses.
    for (int storey = 2; storey < storeys; ++storey)
        house += window.Repeated(3, {4.6f, 0, 0}).At(0, 5.5f * storey + 4, -0.1f);
    if (seed % 3 == 0)
        house += (Cylinder(2.4f, 4, kWood, 8) + Cone(2.9f, 2, kDanger, 8).Up(4)).At(2, height + 1, 4);
    return house.Shadowless();
}

Shape Hoop() {
    return Rod({0, 0, 2}, {0, 14, 1}, 0.35f, kIron) + Box({7, 4.6f, 0.4f}, kWhite).Up(12) +
           Painting(Border(RoundedRect({2.8f, 2.2f}, 0.3f), 0.25f, kDanger)).At(0, 13.8f, -0.3f) +
           Torus(1.2f, 0.13f, kOrange, 10, 4).At(0, 12.6f, -1.5f) +
           Cone(0.7f, 1.6f, kPanel, 8, 1.15f).At(0, 11, -1.5f);
}

Model BuildCourt() {
    Scenery scenery{{-34, -22}, {34, 26}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-32, 1, -70}, {32, 40, 22}});
    scenery += Court();
    const struct {
        std::string_view word;
        float distance;
    } sides[]{{"BRAWN", 26}, {"GAINS", 34}, {"K.O.!", 42}, {"BOOM", 34}};
    for (int side = 0; side < 4; ++side) {
        // The side behind the camera is far enough back for it never to be in the way.
        const float distance = side == 2 ? 75 : sides[side].distance;
        Shape row = Wall(sides[side].word, side);
        // The painted wall ends at 34 and this plain stretch runs on from 34 to 94. Sides 1 and 3
        // are turned opposite ways, so the sign flips to put both stretches at the same end of the
        // court.
        if (side % 2) row += Block({60, 15, 1}, kBrick).At(side == 1 ? 64 : -64, 0, 0.5f);
        // The houses are 15.5 wide and 16 apart, and their seeds run from 0 to 27 without a
        // repeat.
        for (int i = -3; i <= 3; ++i) row += Tenement(7 * side + i + 3).At(16 * i, 0, 22);
        scenery += row.At(0, 0, distance).Turned(90.0f * side);
    }
    scenery += Hoop().At(0, 0, 24).Turned(90).MirroredX();
    scenery += Bunting({-22, 21, 24}, {0, 20, 25}).MirroredX().Shadowless() +
               Rod({0, 15, 25.5f}, {0, 20, 25}, 0.15f, kIron) +
               Rod({22, 0, 24}, {22, 21, 24}, 0.25f, kIron).MirroredX();
    scenery += Boombox().At(-10, 0, 14) + TrafficCone().At(9, 0, 14) + GymBall(kOrange, 1).At(4, 0, 12) +
               Bin().At(-21, 0, 15);
    for (int i = 0; i < 6; ++i) scenery += Cloud(i).At(0, 72, 150).Turned(60.0f * i + 6).Shadowless();
    Audience audience;
    audience.Surround({56, 40}, 100, kGlass, 0.08f);
    Model model = scenery.Bake();
    audience.AddTo(model);
    return model;
}

const Recipe kCourt{"models/stages/court.glb", BuildCourt};

}  // namespace
}  // namespace brawn::art
