// A helipad at night, high in a neon city.

#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "content/stages/arena.h"

namespace brawn::art {
namespace {

constexpr Color kDark = Rgb(0x141B4D), kCyan = Rgb(0x3DF5FF), kMagenta = Rgb(0xFF3DBE);
constexpr Color kNeons[]{kCyan, kMagenta, kCoin, Rgb(0x7DFF6A)};

Shape Helipad() {
    Shape pad = Checker({66, 108}, 11, 18, {Rgb(0x2B3670), Rgb(0x323F80)}).At(0, 0, -30);
    // The ring fades from magenta to blue between distances 9 and 14: a point at 11.5 is halfway.
    // It is painted before being raised, so that height does not count in the length.
    const auto halo = [](Vec3 p) { return Lerp(kMagenta, Rgb(0x2E3A78), Clamp01((glm::length(p) - 9) / 5)); };
    pad += Border(Circle(14, 40), 3, kWhite).Painted(halo).Up(kLayer) +
           Disc(11.2f, Rgb(0x3A4E9C), 40).Up(2 * kLayer);
    // The bars of the H begin at x 1.85 and the crosspiece reaches 2, so they overlap and leave no
    // seam. They can share a height because they share a colour.
    pad += (Border(Circle(11.4f, 40), 0.45f, kCyan) + Border(Circle(8, 40), 0.7f, kCoin) +
            Rect({1.5f, 8}, kPanel).At(2.6f, 0, 0).MirroredX() + Rect({4, 1.5f}, kPanel) +
            Disc(0.35f, kCyan, 8).Ring(16, 9.6f))
               .Up(4 * kLayer);
    return pad.Glowing().Shadowless();
}

Shape Parapet(float length) {
    // Glowing applies to the cap alone; the wall below still takes the light.
    return Block({length, 3, 1.2f}, kNavy) + Block({length, 0.35f, 1.4f}, kCyan).Up(3).Glowing();
}

Shape Sign(std::string_view word, float height, Color neon) {
    // The board grows with the word: five letters at height 3.4 give 3.4 * 5.25 = 17.85 across and
    // 6.12 high.
    const Outline board =
        RoundedRect({height * (0.85f * float(word.size()) + 1), height * 1.8f}, height * 0.4f);
    return Painting(Decal(board, Lerp(kDark, neon, 0.2f)) + Border(board, 0.09f * height, neon).Up(0.15f)) +
           Lettering(word, height, neon).Gradient(neon, kWhite).At(0, 0, -0.3f).Glowing().Shadowless();
}

/// It rises from streets far below the roof.
Shape Tower(int seed, float height) {
    const Color neon = Cycle(kNeons, seed);
    // The block starts 60 below the roof and is 60 taller than asked, so its top is at height. Its
    // front face lies on z 0, which lets windows and signs sit just in front at small negative z.
    Shape tower = Block({15, height + 60, 15}, kDark).Gradient(Rgb(0x8A2FB0), kDark).At(0, -60, 7.5f) +
                  Painting(Rect({15, 0.7f}, neon)).At(0, height, -0.2f);
    if (seed % 2) tower += Cone(1, 12, neon, 4).At(0, height, 6);
    // There are four columns, with rows counted down from the top. A height of 33 gives 7 rows, or
    // 28 places, the lowest centred at 2.5. Scatter leaves some dark, and the same ones on each
    // build.
    for (int i = 0; i < 4 * int(height / 4.5f); ++i) {
        if (Scatter(i, seed) > 0)
            tower += Painting(Rect({1.8f, 2}, i % 3 ? kSand : neon))
                         .At(3.3f * (i % 4 - 1.5f), height - 3.5f - 4.5f * (i / 4), -0.2f);
    }
    return tower;
}

Shape Skyline() {
    constexpr std::string_view kWords[]{"GYM", "24H", "K.O.", "EAT"};
    Shape city = Painting(Disc(13, kPanel, 28) + Disc(2.5f, kSteel, 10).At(4, 0.5f, 4) +
                          Disc(3.4f, kSteel, 10).At(-4, 0.5f, -3))
                     .At(-18, 84, 200);
    // Near towers stand about 12.9 degrees apart. The far ring is turned a further 6.4, about half
    // of that, so its taller towers fill the gaps.
    for (int i = 0; i < 28; ++i) {
        const float height = 33 + 10 * Scatter(i, 7), yaw = 360.0f * i / 28 + 2;
        const Shape sign =
            i % 2 ? Sign(kWords[i / 2 % 4], 3.2f, Cycle(kNeons, i / 2)).At(0, height - 6, -1) : Shape{};
        city += (Tower(i, height) + sign).At(0, 0, 92).Turned(yaw) +
                Tower(i + 41, 52 + 16 * Scatter(i, 8)).Scaled(1.3f, 1, 1).At(0, 0, 140).Turned(yaw + 6.4f);
    }
    // The first 40 stars crowd into -26 to 24.7 degrees, the far view. The other 100, at 3.6
    // degrees each, make exactly one full circle.
    for (int i = 0; i < 140; ++i)
        city += Painting(Disc(0.6f, kWhite, 4))
                    .At(0, 105 + 45 * Scatter(i, 9), 210)
                    .Turned(i < 40 ? 1.3f * i - 26 : 3.6f * i);
    return city;
}

Model BuildRooftop() {
    Scenery scenery{{-1, 26},
                    {1, 28},
                    {.sunDirection = kArenaSun, .lit{0.75f, 0.8f, 1, 1}, .shade{0.5f, 0.4f, 0.75f, 1}}};
    scenery += Helipad() + Parapet(66).At(0, 0, 24) + Parapet(66).At(0, 0, -84) +
               Parapet(108).Turned(90).At(33, 0, -30).MirroredX();
    // The posts end at y 12 behind the board, whose lower edge is at about 10.9, so their tips
    // stay hidden.
    scenery += Sign("TITAN", 3.4f, kMagenta).At(0, 14, 23) +
               Rod({7, 0, 23.6f}, {7, 12, 23.6f}, 0.25f, kIron).MirroredX();
    // The legs are built down to -8 and the whole tank is raised by 8, which stands them on the
    // roof.
    scenery += (Cylinder(3.6f, 7, kBark) + Cone(4.2f, 3, kIron).Up(7) +
                Rod({2.3f, -8, 2.3f}, {2, 0, 2}, 0.3f, kIron).Corners())
                   .At(-19, 8, 20);
    const Shape cooler =
        Box({5, 4, 4}, kStone) +
        Painting(Disc(1.5f, kInk, 12) + Decal(Star(1.3f, 0.4f, 4), kSteel).Up(0.1f)).At(0, 2, -2.1f);
    // MirroredX binds to the second cooler alone, so there is one at the far right and a pair at
    // the sides.
    scenery += cooler.Turned(25).At(18, 0, 14) + cooler.Turned(90).At(27, 0, -22).MirroredX();
    Audience audience;
    audience.Surround({54, 36}, 300, kDark, 0.35f);
    Model model = scenery.Bake();
    AddUnlit(model, "Skyline", Skyline());
    audience.AddTo(model);
    return model;
}

const Recipe kRooftop{"models/stages/rooftop.glb", BuildRooftop};

}  // namespace
}  // namespace brawn::art
