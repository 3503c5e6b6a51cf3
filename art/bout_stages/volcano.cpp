// A sumo ring on a stump of rock in a lake of lava, under a volcano at dusk.

#include "art/bout_stages/sumo_ring.h"
#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "content/stages/arena.h"
#include "content/stages/bout_stages.h"

namespace brawn::art {
namespace {

// Builds the ring's rock stump in a lava lake, with spectators on basalt columns along the shore
// and nine mountains beyond. Column serves both the stump's edge and the shore, and every third
// mountain erupts. Pieces are pushed out along +z and then turned about the centre, so the side of
// a piece that faced -z ends up facing the ring. The audience is added after the scenery is baked.
constexpr Color kLava = Rgb(0xFF5A1F), kHot = Rgb(0xFFD23F), kBasalt = Rgb(0x4A3A68), kAsh = Rgb(0x8A76A0);
constexpr float kStump = 14.5f, kShore = 33;

Shape Lake() {
    // Glows hottest in the middle and reaches plain kLava at 33 / 1.15, about 28.7 from the
    // centre, a little before the shore.
    const auto cooling = [](Vec3 p) { return Lerp(kHot, kLava, Clamp01(glm::length(p) / kShore * 1.15f)); };
    Shape lake = Disc(300, Darker(kBasalt, 0.2f), 16) +
                 Disc(kShore + 6, kLava, 24).Painted(cooling).Up(0.05f) +
                 Disc(kStump + 2.2f, kHot, 24).Up(0.1f);
    for (int i = 0; i < 70; ++i) {
        // Patches of crust may overlap, so each lies 0.002 above the one before.
        lake += Disc(1.3f + 0.7f * Scatter(i, 1), i % 3 ? Rgb(0xC02E2A) : kHot, 5)
                    .Scaled(1.6f, 1, 1)
                    .At(0, 0.12f + 0.002f * i, 25 + 7 * Scatter(i, 2))
                    .Turned(137.5f * i);
    }
    return lake.Glowing().Shadowless();
}

Shape Column(float radius, float height) {
    return Cylinder(radius, height, kBasalt, 6).Faceted().Gradient(Rgb(0xC8503A), kBasalt) +
           Disc(radius, kAsh, 6).Up(height + 0.02f);
}

Shape Brazier() {
    const Shape flame = Lathe({{0.7f, 0}, {1, 0.7f}, {0.5f, 1.8f}, {0, 3}}, kHot, 6).Gradient(kHot, kLava);
    return Cone(0.8f, 4, kInk, 6, 0.35f) + Cone(0.4f, 1, kCoin, 6, 1.4f).Up(4) + flame.Glowing().Up(5);
}

Shape Stump() {
    Shape stump =
        Lathe({{kStump + 0.6f, 0}, {kStump, kSumoRingHeight}}, kBasalt, 20).Gradient(kLava, kBasalt) +
        (Rays(kStump - 0.15f, 20, kAsh, Darker(kAsh, 0.12f), kBasalt) + SumoRing(kSand).Up(kLayer))
            .Up(kSumoRingHeight);
    for (int i = 0; i < 18; ++i)
        stump += Column(1.5f, 1.3f + 0.7f * Scatter(i, 3)).At(0, 0, kStump + 0.7f).Turned(20.0f * i);
    return stump + Brazier().At(0, kSumoRingHeight, 13.2f).Turned(42).MirroredX();
}

Shape Volcano(int seed, float height, bool erupting) {
    constexpr float kFoot = 62, kMouth = 9;
    // An erupting mountain is roughened far less, 0.6 against 4, because its lava follows the
    // smooth profile and strong bumps would bury it.
    Shape mountain = Lathe({{kFoot, 0}, {kFoot * 0.5f, height * 0.42f}, {kMouth, height}}, kBasalt, 10)
                         .Roughened(erupting ? 0.6f : 4, seed)
                         .Faceted()
                         .Gradient(Rgb(0x4E2650), Rgb(0x241A40));
    // A quiet mountain ends here, its mouth of radius 9 covered by a cone of radius 12.
    if (!erupting) return (mountain + Cone(kMouth + 3, 7, Rgb(0x352552), 6).Up(height - 4)).Shadowless();
    for (int i = -2; i <= 2; ++i) {
        // The points follow the profile above: the rim, half the foot's radius at 0.42 of the
        // height, and the foot. Change the two together, or the lava will float or sink. The flows
        // run down the -z side, which faces the ring.
        const Path flow = Spline({{0, height, -kMouth},
                                  {2.0f * i, height * 0.7f, -20},
                                  {-1.5f * i + 2, height * 0.42f, -kFoot * 0.5f},
                                  {3.0f * i - 2, 0, -kFoot}},
                                 2);
        mountain += Tube(flow, 2.2f, kLava, 4, 1.2f).Gradient(kLava, kHot).Glowing().Turned(26.0f * i);
    }
    mountain += Blob(9, kHot, seed).Scaled(1.1f, 0.6f, 1.1f).Gradient(kLava, kHot).Glowing().Up(height + 1);
    for (int i = 0; i < 6; ++i) {
        const Shape smoke = Blob(6 + 1.6f * i, kAsh, i, 6).Gradient(Rgb(0xE8704F), Rgb(0x5A3A72)).Glowing();
        // The drift grows with the square of i (0, 1, 4, 9, 16, 25), so the plume rises straight
        // at first and then bends over.
        mountain += smoke.At(1.0f * i * i + 6 * Scatter(i, 4), height + 9 + 7.0f * i, 8);
    }
    return mountain.Shadowless();
}

Model BuildVolcano() {
    Scenery scenery{{-1, 19}, {1, 21}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-45, 2, -70}, {45, 45, 30}});
    scenery += Lake() + Stump().Shadowless();
    for (int i = 0; i < 9; ++i) {
        const bool erupting = i % 3 == 0;
        // Mountains stand 40 degrees apart, with the eruptions at yaws 4, 124 and 244.
        scenery +=
            Volcano(i, erupting ? 46 : 34 + 8 * Scatter(i, 5), erupting).At(0, 0, 150).Turned(40.0f * i + 4);
    }
    // The shore is open toward the cameras.
    Audience audience;
    for (int i = -13; i <= 13; ++i) {
        for (int row = 0; row < 2; ++row) {
            // The second row is turned by half a step, so its columns stand in the gaps of the
            // first.
            const float yaw = 10.0f * i + 5 * row, radius = kShore + 2 + 6 * row;
            const float height = 2.6f + 3.2f * row + 0.7f * Scatter(i, row);
            scenery += Column(3.8f, height).Shadowless().At(0, 0, radius).Turned(yaw);
            for (const int side : {-1, 1}) {
                // Spectators stand at the column's own height. Their numbers stay distinct because
                // one i uses offsets -1, 1, 2 and 4, and the next i is 10 further on.
                audience += Spectator(500 + 10 * i + 3 * row + side, Rgb(0x7A2A42), 0.2f + 0.1f * row)
                                .At(1.4f * side, height, radius - 1 + 0.4f * side)
                                .Turned(yaw);
            }
        }
        // Keeps odd i, negative ones included, since -3 % 2 is -1 and not 0. So i is never 0
        // below, and the extra 4 degrees always lead away from the middle: 1 gives 14 and -1 gives
        // -14.
        if (i % 2 == 0) continue;
        const Shape flag = Banner(i > 0 ? kPlayer : kDanger, kPanel).Scaled(0.8f).At(0, 19, -0.4f) +
                           Block({0.4f, 20, 0.4f}, kInk) + Block({4, 0.4f, 0.4f}, kCoin).At(0, 19, -0.4f);
        scenery += flag.Shadowless().At(0, 0, kShore + 13).Turned(10.0f * i + (i > 0 ? 4 : -4));
    }
    Model model = scenery.Bake();
    audience.AddTo(model);
    return model;
}

const Recipe kVolcano{"models/stages/volcano.glb", BuildVolcano};

}  // namespace
}  // namespace brawn::art
