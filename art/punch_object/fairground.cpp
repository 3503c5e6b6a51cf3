// The smashing booth, seen from -z, between the tents of a fair.

#include "art/kit/props/buildings.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "content/stages/arena.h"

namespace brawn::art {
namespace {

Shape Tent(Color color) {
    // The roof starts where the wall ends, 8 up, and overhangs it by 1.5. Its two colours are in
    // the opposite order, so that they swap at the eaves. The tip is at 16, inside the ball.
    return Cylinder(9, 8, color, 12).Gored(12, {color, kPanel}) +
           Cone(10.5f, 8, color, 12).Gored(12, {kPanel, color}).Up(8) + Sphere(0.8f, kCoin, 6).Up(16.3f);
}

Shape Booth() {
    Shape booth =
        Block({17, 12, 0.5f}, kVideo) +
        Stripes({17, 12}, 11, {Lighter(kVideo, 0.3f), Lighter(kVideo, 0.5f)}).Upright().At(0, 6, -0.3f) +
        Box({1, 12.6f, 1}, kCoin).At(8.6f, 0, -0.4f).MirroredX() + Box({17, 1.4f, 1}, kNavy).At(0, 0, -0.4f) +
        Awning(18, kDanger).At(0, 12.6f, -0.4f);
    // The stars are centred on the booth, from -6.2 to 6.2, with the second and fourth 0.7 higher.
    for (int i = 0; i < 5; ++i)
        booth += Decal(Star(0.7f, 0.33f), kPanel).Upright().At(3.1f * (i - 2), 8.6f + 0.7f * (i % 2), -0.4f);
    return booth;
}

Shape Floor() {
    // Each flat sheet gets its own height in steps of `kLayer`, as surfaces in one plane would
    // flicker. The cone is only 0.004 high: it serves as a disc that can be cut into gores.
    return Rect({400, 400}, kGrass) + Checker({40, 40}, 10, 10, {kSand, kPath}).At(0, kLayer, -4) +
           Disc(8, kNavy, 32).Up(2 * kLayer) +
           Cone(7.4f, 0.004f, kPanel, 32).Gored(16, {kPanel, Lighter(kDanger, 0.25f)}).Up(4 * kLayer);
}

Model BuildFairground() {
    Scenery scenery{{-20, -12}, {20, 20}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-4, 4, -26}, {11, 11, -10}});
    scenery += Floor() + Booth().At(0, 0, 12) + Tent(kDanger).At(-22, 0, 26) + Tent(kTeal).At(20, 0, 30) +
               Tent(kOrange).At(-38, 0, 14);
    scenery += Bunting({8.6f, 12, 11}, {20, 15, 26}).MirroredX().Shadowless();
    scenery += Crate(2.4f).Turned(20).At(7, 0, 8.5f) + Crate(2).Turned(-15).At(-7, 0, 8.5f);
    for (int i = 0; i < 4; ++i) scenery += FarTree(i).At(-70 + 30.0f * i, 0, 55);
    // The clouds stand at x -60, -14 and 32, and the middle one is 9 higher.
    for (int i = 0; i < 3; ++i)
        scenery += Cloud(i).At(-60 + 46.0f * i, 44 + 9.0f * (i % 2), 130).Shadowless().Glowing();
    return scenery.Bake();
}

const Recipe kFairground{"models/punch_object/fairground.glb", BuildFairground};

}  // namespace
}  // namespace brawn::art
