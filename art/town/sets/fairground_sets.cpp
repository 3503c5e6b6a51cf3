// The side shows: the punching booth, the strength tester and the dance stage.

#include "art/kit/props/buildings.h"
#include "art/town/sets/set_parts.h"

namespace brawn::art::sets {
namespace {

// The seed only shifts the colours. The strings leave the weight at one point and end at x -1.1, 0
// and 1.1, with the middle balloon 1.2 higher and 0.4 further back so that the three don't merge.
Shape Balloons(int seed) {
    Shape bunch = Cone(0.5f, 0.6f, kIron, 6, 0.2f);
    for (int i = 0; i < 3; ++i) {
        const Vec3 top{1.1f * (i - 1), 6 + 1.2f * (i % 2), 0.4f * (i % 2)};
        bunch += Rod({0, 0.5f, 0}, top, 0.04f, kWhite, 3) +
                 Sphere(0.85f, Cycle(kBrights, seed + i), 8).Scaled(1, 1.2f, 1).At(top);
    }
    return bunch;
}

// The front is built up toward -z: the cabinet's face is at -0.8, the screen at -0.83 and the
// digits at -0.88. The rod ends at 4.6, inside the ball, whose top is near 4.98, so no gap shows.
Shape PunchMachine() {
    return Box({3, 6.4f, 1.6f}, kDanger, 0.3f) + Box({3, 1, 3.2f}, kCoin, 0.3f).At(0, 5.6f, -0.8f) +
           Rect({2.3f, 1.1f}, kInk).Upright().At(0, 1.9f, -0.83f) +
           Lettering("999", 0.7f, kGo).Glowing().At(0, 1.9f, -0.88f) +
           Rod({0, 5.6f, -1.7f}, {0, 4.6f, -1.7f}, 0.14f, kSteel, 4) +
           Sphere(0.85f, kPlayer, 8).Scaled(1, 1.15f, 1).At(0, 4, -1.7f);
}

Shape Locker() {
    return Box({2.2f, 5.4f, 1.8f}, kTeal) +
           Rect({1.3f, 0.16f}, kNavy).Upright().Repeated(3, {0, 0.4f, 0}).At(0, 4.3f, -0.93f) +
           Block({0.2f, 0.7f, 0.15f}, kPanel).At(0.65f, 2.3f, -0.95f);
}

void AddPunchBooth(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kPunchObject);
    // Upright pieces are placed by their middle, hence 4.2 for stripes 8.4 high, while blocks and
    // boxes are placed by their base. The machine, locker and barrel are set out from the ground
    // and lifted together on to the 0.5 platform.
    const Shape booth = Block({13, 8.4f, 0.5f}, kCoin).At(0, 0, 2.4f) +
                        Stripes({13, 8.4f}, 13, {kCoin, kPanel}).Upright().At(0, 4.2f, 2.1f) +
                        Box({0.7f, 8.6f, 0.7f}, kDanger).At(6.5f, 0, 2).MirroredX() +
                        Box({13.6f, 0.5f, 5.4f}, kNavy) + Awning(13.6f, kDanger).At(0, 8.9f, 2.2f) +
                        Signboard("SMASH IT", 1.3f, kVideo).At(0, 9.9f, 1.6f) +
                        (PunchMachine().At(0, 0, 0.8f) + Locker().Turned(15).At(4.2f, 0, 0.4f) +
                         Barrel(kPlayer).At(-4.2f, 0, 0))
                            .Up(0.5f);
    // Passable comes before Solid, so the booth ends up with one box of the platform's width and
    // depth in place of whatever solids its parts brought along.
    tall += Placed(booth.Passable().Solid({13.6f, 8, 5.4f}).At(0, 0, 5), town::kPunchObject);
    scenery += Placed(Paving(floor, Rgb(0x9BDDF5), 3.2f) + Kerb(floor, kVideo) + Balloons(0).At(-8.2f, 0, 2) +
                          Balloons(4).At(8.2f, 0, 2),
                      town::kPunchObject);
}

Shape HammerTower() {
    constexpr float kScale = town::kHammerTowerScale, kBand = 0.29f * kScale;
    constexpr Color kBands[]{kPlayer, kGo, kCoin, kOrange, kDanger};
    constexpr const char* kPrizes[]{"100", "200", "300", "400", "500"};
    // The foot, the bands and the top grow with kHammerTowerScale. In units of that scale the band
    // centres are at 0.745, 1.035, 1.325, 1.615 and 1.905, and the top at 2.05.
    constexpr float kFoot = 0.6f * kScale, kTop = kFoot + 5 * kBand;
    // The steel rod at x -1.05 is the rail of the "Puck" in moving_props.cpp, which is modelled at
    // the same x. Move one and the other must follow.
    Shape tower = Box({3.6f, kTop, 0.8f}, kPanel, 0.2f).At(0, 0, 0.5f) +
                  Box({5, 1.4f, 2.4f}, kNavy, 0.3f).At(0, 0, 0.4f) +
                  Rod({-1.05f, 1.4f, -0.3f}, {-1.05f, kTop, -0.3f}, 0.1f, kSteel, 5) +
                  Bulbs({1.8f, 2.2f, 0}, {1.8f, kTop - 0.4f, 0}, 8).MirroredX();
    for (int i = 0; i < 5; ++i) {
        tower += (Rect({3, kBand - 0.12f}, kBands[i]).Upright() +
                  Lettering(kPrizes[i], 0.7f, kWhite).Glowing().At(0.45f, 0, -0.04f))
                     .At(0, kFoot + (i + 0.5f) * kBand, 0.06f);
    }
    tower += Extrude(Star(2.6f, 1.7f, 10), 0.5f, kDanger).At(0, kTop + 1.1f, 0.5f) +
             Dome(1.25f, kCoin, 12).Upright().At(0, kTop + 1.1f, 0.25f);
    const Shape anvil = Cylinder(1.6f, 0.7f, kIron, 12, 0.2f) +
                        Cylinder(1.2f, 0.5f, kDanger, 12, 0.2f).Up(0.7f) + Disc(0.55f, kPanel, 10).Up(1.23f);
    // One box covers tower and anvil. It is shifted to z -1.2 and reaches from -3.9 to 1.5, so
    // nobody can step in between the two.
    return (tower + anvil.At(0, 0, -2.4f)).Solid({4.6f, 8, 5.4f}, {0, 0, -1.2f});
}

void AddHammerSet(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kHammer);
    // A cone this low is in effect a flat disc, used because Gored can colour it in wedges. Its 24
    // sides give two to each of the 12 wedges.
    const Shape rays =
        Cone(8.6f, 0.004f, kPanel, 24).Gored(12, {kPanel, Lighter(kDanger, 0.35f)}).Up(5 * kLayer);
    scenery += Placed(Decking(floor) + Kerb(floor, kCoin) + rays, town::kHammer);
    // The flags stand near enough the tree beyond that nobody is caught between them and the fence.
    tall += Placed(HammerTower() + Flag(kCoin, 7).At(8, 0, 2.5f).MirroredX() +
                       Bunting({1.8f, 10.6f, 0.6f}, {8, 6.8f, 2.5f}).MirroredX() +
                       Balloons(1).At(-5.2f, 0, 0.5f) + Crate(2.6f).Turned(20).At(5.4f, 0, 0.6f),
                   town::kHammerTower);
}

void AddDanceSet(Scenery& scenery, TallProps& tall) {
    constexpr Vec2 kStage{20, 12};
    // The deck is as high as kDanceStage.y. The stage is therefore built up from the ground and
    // placed with PlacedBelow, as adding that height again would lift it off the paving.
    constexpr float kTop = town::kDanceStage.y, kTruss = 13;
    const Vec2 floor = FloorSize(town::kDance);
    Shape stage = Box({kStage.x, kTop, kStage.y}, kVideo, 0.2f).Solid() +
                  Checker(kStage - 1.0f, 8, 5, {kPanel, kPink}).Up(kTop + 2 * kLayer) +
                  Box({7, kTop / 2, 1.6f}, kCoin).At(0, 0, -6.7f) +
                  Bulbs({-9.4f, 0.6f, -6.1f}, {9.4f, 0.6f, -6.1f}, 14);
    // The backdrop is composed about its own foot and then raised on to the deck as a whole, so
    // its heights don't depend on kTop.
    stage += (Block({19, 10.5f, 0.6f}, kDusk).Solid() +
              Cone(5, 0.02f, kVideo, 24).Gored(12, {kVideo, kPink}).Upright().At(0, 5.2f, -0.34f) +
              Extrude(Star(2.8f, 1.35f), 0.3f, kCoin).Glowing().At(0, 5.2f, -0.5f))
                 .At(0, kTop, 5.5f);
    stage += Box({0.8f, kTruss, 0.8f}, kSteel).At(9.6f, 0, 4.6f).MirroredX() +
             Box({20, 0.8f, 0.8f}, kSteel).At(0, kTruss - 0.6f, 4.6f) +
             Signboard("DANCE", 1.7f, kPink).At(0, kTruss - 0.2f, 3.9f) +
             Speaker(kGlass).Turned(15).At(7.6f, kTop, 2.8f).MirroredX();
    // Two lamps, at x 5.8 and 8, become four by mirroring. The tilt is applied before the move, so
    // a lamp tips about its own base and stays under the truss.
    for (int i = 0; i < 2; ++i) {
        const Shape lamp =
            Cone(0.75f, 1.3f, kIron, 8, 0.45f) + Sphere(0.6f, Cycle(kBrights, i + 1), 6).Glowing();
        stage += lamp.Turned(45, 0, 0).At(5.8f + 2.2f * i, kTruss - 1.6f, 3.8f).MirroredX();
    }
    scenery +=
        Placed(Paving(floor, Rgb(0xC9B6FF), 4) + Kerb(floor, kVideo) +
                   PottedBush(1, kPink).At(12.6f, 0, 9).MirroredX() + Balloons(3).At(12, 0, -1).MirroredX(),
               town::kDance);
    tall += PlacedBelow(stage, town::kDanceStage);
}

}  // namespace

void AddFairgroundSets(Scenery& scenery, TallProps& tall) {
    AddPunchBooth(scenery, tall);
    AddHammerSet(scenery, tall);
    AddDanceSet(scenery, tall);
}

}  // namespace brawn::art::sets
