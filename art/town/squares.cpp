// The two paved squares of the middle row.

#include "art/kit/props/ground.h"
#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/town/districts.h"

namespace brawn::art {
namespace {

using namespace town;

// The bar of ArchCrown runs to 9.8 on each side, 1.1 past the pillar centres set here, so a wider
// span needs a longer bar there.
constexpr float kArchHalfSpan = 8.7f;
/// From the start, this puts the name in the gap between the header and the first station's marker.
constexpr float kArchHeight = 12.3f;
/// Between the avenues.
constexpr float kRowZ = (kRightAvenueZ + kLeftAvenueZ) / 2;
// The 0.3 is shared by both edges: centred on kRowZ, the paving stops 0.15 short of either avenue
// instead of overlapping it.
constexpr float kRowWidth = kLeftAvenueZ - kRightAvenueZ - kAvenueWidth - 0.3f;

// Flat pieces are told apart only by small steps in height. The rays lie lowest, the white star a
// quarter of a layer up and the coin star half a layer up, and kOnMat then lifts the three
// together above the mat. The white star is larger, 3.9 against 3.2, so it shows as an outline.
Shape Medallion() {
    const Shape rays = Decal({{0, 0}, {-0.62f, 4.5f}, {0.62f, 4.5f}}, Lighter(kPlayer, 0.3f)).Ring(12);
    const Shape star =
        Decal(Star(3.9f, 2.05f), kWhite).Up(kLayer / 4) + Decal(Star(3.2f, 1.65f), kCoin).Up(kLayer / 2);
    return RoundPaving(7.7f, kPanel, kDanger) + RoundMat(5.6f, kPlayer) + (rays + star).Up(kOnMat);
}

// Everything is measured down from kArchHeight so that the crown meets its support. The cap spans
// 11.3 to 11.9, and the bar, centred at 12.3 with a radius of 0.42, has its underside at 11.88,
// just sunk into the cap.
Shape ArchPillar() {
    const Shape bands = Cylinder(0.92f, 1, kPanel, 12).Repeated(4, {0, 2.3f, 0}).Up(4.9f);
    return (Box({2.6f, 1.5f, 2.6f}, kNavy, 0.3f) + Cylinder(0.85f, kArchHeight - 0.6f, kDanger, 12) + bands +
            Cylinder(1.25f, 0.6f, kCoin, 12, 0.2f).Up(kArchHeight - 1))
        .Solid();
}

// A giant's barbell, racked on the pillars, with the name hung from it.
Shape ArchCrown() {
    // One end of the barbell only, mirrored below. The plates shrink outwards with radii 2.3, 1.9
    // and 1.5, and a step of 0.8 against a thickness of 0.75 leaves a 0.05 slit between
    // neighbours.
    Shape plates;
    for (int i = 0; i < 3; ++i) {
        plates += Cylinder(2.3f - 0.4f * i, 0.75f, std::array{kPlayer, kCoin, kDanger}[i], 18, 0.22f)
                      .Sideways()
                      .At(5.7f + 0.8f * i, 0, 0);
    }
    // The gap that it is read through is low, so the board is long and slim.
    const Shape words = Lettering("BRAWN", 1.1f, kCoin).Scaled(1.2f, 1, 1) +
                        Decal(Star(0.55f, 0.27f), kWhite).Upright().At(3.7f, 0, 0).MirroredX();
    // The front is -z, so each layer sits a little further that way: the navy face at -0.18 and
    // the glowing words at -0.24. The navy is 0.3 smaller in both directions, which leaves a 0.15
    // border of kPanel.
    const Shape board = Extrude(RoundedRect({9.6f, 1.85f}, 0.8f), 0.3f, kPanel) +
                        Decal(RoundedRect({9.3f, 1.55f}, 0.65f), kNavy).Upright().At(0, 0, -0.18f) +
                        words.Glowing().At(0, 0, -0.24f);
    // The board goes 0.6 forward because the bar's radius is 0.42; closer in, the two would cut
    // into each other.
    return Rod({-9.8f, 0, 0}, {9.8f, 0, 0}, 0.42f, kSteel, 8) + plates.MirroredX() + board.At(0, 0, -0.6f);
}

// Both arms flexed, facing -z, about 8 tall.
Shape Strongman() {
    const Color gold = Rgb(0xFFC53D), dark = Rgb(0xC9781E);
    const Shape leg = Capsule({0.6f, 3, 0}, {1, 1.7f, -0.1f}, 0.68f, gold) +
                      Capsule({1, 1.6f, 0}, {1.2f, 0.5f, 0}, 0.5f, gold) +
                      Box({1, 0.6f, 1.6f}, dark, 0.25f).At(1.25f, 0, -0.25f);
    const Shape arm =
        Sphere(0.9f, gold).At(1.75f, 5.9f, 0) + Capsule({1.8f, 5.7f, 0}, {3.5f, 5.7f, 0}, 0.55f, gold) +
        Sphere(0.72f, gold).At(2.7f, 6.2f, -0.1f) + Capsule({3.65f, 5.8f, 0}, {3.6f, 7.2f, 0}, 0.48f, gold) +
        Sphere(0.62f, gold).At(3.35f, 7.7f, 0);
    // The two small spheres, one above the other, become a block of four when mirrored.
    const Shape chest = Sphere(0.9f, gold).Scaled(1, 0.75f, 0.6f).At(0.75f, 5.45f, -0.75f) +
                        Sphere(0.36f, gold, 6).Repeated(2, {0, 0.52f, 0}).At(0.32f, 4.35f, -0.66f);
    const Shape face = Capsule({0.1f, 7, -0.78f}, {0.65f, 7.1f, -0.62f}, 0.15f, kSoil, 5) +
                       Sphere(0.11f, kSoil, 5).At(0.3f, 7.5f, -0.72f);
    const Shape torso =
        Lathe({{0.95f, 3.4f}, {1.1f, 4.2f}, {1.8f, 5.4f}, {1.6f, 6.2f}, {0.5f, 6.7f}}, gold, 12)
            .Scaled(1, 1, 0.62f);
    const Shape trunks = Cylinder(1.25f, 1.1f, kDanger, 12, 0.3f).Scaled(1, 1, 0.72f).Up(2.6f) +
                         Disc(0.42f, kPanel, 8).Upright().At(0, 3.4f, -0.93f);
    // Limbs, chest and face are modelled at +x only and doubled by the mirror. Whatever sits on
    // the centre line is added afterwards, or it would be there twice.
    return (leg + arm + chest + face).MirroredX() + torso + trunks + Sphere(0.82f, gold).Up(7.3f) +
           Sphere(0.18f, gold, 6).At(0, 7.25f, -0.82f);
}

Shape Fountain() {
    constexpr float kRadius = 5.4f;
    const Shape basin = Lathe({{kRadius, 0},
                               {kRadius, 1.2f},
                               {kRadius - 0.2f, 1.5f},
                               {kRadius - 0.8f, 1.5f},
                               {kRadius - 1, 0.9f}},
                              kPanel, 24)
                            .Gored(12, {kPanel, kSteel});
    // At the water's height of 1 the basin's inner wall is about 4.43 from the middle. The disc
    // reaches 4.5, so its edge is buried in the wall and no gap shows. The ripples float 0.03
    // higher to stay off the same plane.
    const Shape water = Disc(kRadius - 0.9f, Rgb(0x3CC4FF), 24).Up(1) +
                        Border(Circle(2.9f), 0.18f, kWhite).Up(1.03f) +
                        Border(Circle(4), 0.12f, kGlass).Up(1.03f);
    // The jet starts at 1.8, inside the plinth's radius of 1.9, and falls to height 1, the water's
    // surface, where the dome of foam covers its end.
    const Shape jet = Tube(Spline({{0, 2, 1.8f}, {0, 2.9f, 2.7f}, {0, 1, 3.6f}}, 3), 0.13f,
                           Lighter(kGlass, 0.5f), 4, 0.24f) +
                      Dome(0.5f, kWhite, 5).At(0, 1, 3.6f);
    const Shape plinth = Cylinder(1.9f, 2.6f, kStone, 12) + Cylinder(2.3f, 0.5f, kPanel, 12, 0.15f).Up(2.5f);
    // This shape has no geometry, only a box to collide with. Four of them at 45 degree steps,
    // each 10.4 long and about 4.4 wide, approximate the round basin: the flats lie at 5.2, just
    // inside its radius of 5.4, and the corners at about 5.65.
    const Shape solid = Shape{}.Solid({2 * kRadius - 0.4f, 6, 0.82f * kRadius});
    return basin + (water + jet.Ring(8)).Glowing().Shadowless() + plinth + solid + solid.Turned(45) +
           solid.Turned(90) + solid.Turned(135);
}

}  // namespace

// All strings start at the origin. Balloon 0 goes straight up to 5.8; the others lean out 120
// degrees apart at 4.4, 4.6 and 4.8, so that they don't sit level. The seed turns those three by
// 40 degrees a step and shifts the colours.
Shape Balloons(int seed) {
    Shape bunch;
    for (int i = 0; i < 4; ++i) {
        const Vec3 top =
            i ? Euler(0, 120.0f * i + 40 * seed, 0) * Vec3{0, 4.2f + 0.2f * i, 1} : Vec3{0, 5.8f, 0};
        bunch += Rod({}, top, 0.04f, kPanel, 3) +
                 Sphere(0.85f, Cycle(kBrights, seed + i), 9).Scaled(1, 1.18f, 1).At(top);
    }
    return bunch;
}

void AddStartPlaza(Scenery& scenery, TallProps& tall, Landmarks& landmarks) {
    constexpr float kArchAhead = 10;
    const Vec3 center{kStartPlaza.center.x, 0, kStartPlaza.center.y};
    // This slab is placed in world axes and centred on the row, unlike the plaza, which is turned
    // as a whole.
    scenery += Paving({35.5f, kRowWidth}, Rgb(0xA9B4F5), 2.8f).At(-0.3f, 0, kRowZ);

    // Laid out as the camera sees it: +z is ahead and +x to the right.
    Shape plaza = Medallion();
    for (const int side : {-1, 1}) {
        // Sides -1 and 1 give the balloons seeds 0 and 4, so the two bunches differ in colour and
        // turn.
        const Shape pillar = ArchPillar().At(side * kArchHalfSpan, 0, kArchAhead) +
                             Balloons(2 + 2 * side).Scaled(0.8f).At(side * 8.2f, 1, 8.6f);
        tall += pillar.Turned(kToCamera).At(center);
    }
    // The carpet runs from 7.9 to 17.5 ahead, starting just beyond the medallion's radius of 7.7
    // and passing under the arch at 10. Heights of 3, 3.5 and 4 layers keep border, carpet and
    // arrows in that order.
    plaza += (Rect({7.4f, 9.6f}, kCoin).Up(3 * kLayer) + Rect({6.6f, 9.6f}, kDanger).Up(3.5f * kLayer))
                 .At(0, 0, 12.7f);
    plaza += Decal({{0, 1}, {2, -0.4f}, {2, -1.5f}, {0, -0.1f}, {-2, -1.5f}, {-2, -0.4f}}, kPanel)
                 .Repeated(3, {0, 0, 2.5f})
                 .At(0, 4 * kLayer, 13.2f);
    // These stand near the player's start, so they are made passable and don't get in the way.
    plaza +=
        (Kettlebell(kVideo).Turned(20).At(-6.6f, 0, 7) + Kettlebell(kTeal).Scaled(0.75f).At(-7.6f, 0, 5) +
         Dumbbell(kCoin).Up(kDumbbellRadius).Turned(-30).At(7, 0, 5.2f) + WaterBottle(kGo).At(6, 0, 7.6f))
            .Passable();
    // The bed stops well short of the pillar: the way from the start to the push-ups runs between the two,
    // and is wider than the player. The bed behind the start stands against the fence, leaving no slot.
    plaza += FlowerBed({3, 4}, 0).At(-11.6f, 0, 1) + ParkBench().Turned(-90).At(-11.8f, 0, -5);
    plaza += FlowerBed({9, 2.6f}, 4).At(0, 0, -18.2f);
    scenery += plaza.Turned(kToCamera).At(center);
    // The place is in world axes, where kToCamera has turned "ahead" into +x. That is why
    // kArchAhead, a z for the pillars, is an x here; change one without the other and the crown
    // leaves its pillars.
    landmarks.push_back(
        {kOverheadNode, ArchCrown().Turned(kToCamera), center + Vec3{kArchAhead, kArchHeight, 0}});
}

void AddFountainSquare(Scenery& scenery, Landmarks& landmarks) {
    const Vec3 center{kFountain.center.x, 0, kFountain.center.y};
    scenery += Paving({kFountain.size.x, kRowWidth}, Rgb(0x9BE3D8), 2.8f).At(center.x, 0, kRowZ);
    scenery +=
        (RoundPaving(9.6f, kPanel, kPlayer) + Fountain() + FlowerPatch(1, 1, 3).At(8.4f, 0, 8.6f).Corners())
            .At(center);
    // The plinth's slab starts at 2.5 and is 0.5 thick, so its top is at 3, where the feet go.
    landmarks.push_back({kTallNode, Strongman().Turned(kToCamera), center + kUp * 3.0f});
}

}  // namespace brawn::art
