// Where the five kinds of battle are entered.

#include "art/town/sets/set_parts.h"

namespace brawn::art::sets {
namespace {

// Half the side of the ring. BoxingRing draws with it and AddFightRing measures the raised floor
// with it, so the surface that is walked on keeps to the drawn edge.
constexpr float kRingHalf = 7.5f;

Shape BoxingRing() {
    // Posts and rope ends share kPost, 6.9 from the middle, so the ropes meet the posts at the
    // corners.
    constexpr float kTop = town::kRingFloorHeight, kPost = kRingHalf - 0.6f;
    constexpr Color kRopeColors[]{kPlayer, kWhite, kDanger};
    // The red trim ends exactly at kTop, while the navy block stops 0.3 lower, inside the trim, so
    // their top faces never share a plane.
    Shape ring = (Block({2 * kRingHalf, kTop - 0.3f, 2 * kRingHalf}, kNavy) +
                  Box({2 * kRingHalf + 0.4f, 0.45f, 2 * kRingHalf + 0.4f}, kDanger).Up(kTop - 0.45f))
                     .Solid({2 * kRingHalf, 7, 2 * kRingHalf});
    // Flat pieces that overlap are kept kLayer steps apart, here 1, 3 and 5, since surfaces at one
    // height would flicker through each other.
    ring += Rect(Vec2{2 * kRingHalf - 0.8f}, Rgb(0xE4F2FF)).Up(kTop + kLayer) +
            Disc(4.6f, kPlayer, 24).Up(kTop + 3 * kLayer) +
            Decal(Star(3.8f, 1.8f), kCoin).Up(kTop + 5 * kLayer);
    ring += (Lettering("BRAWN", 0.95f, kCoin).Glowing() +
             Decal(Star(0.55f, 0.26f), kWhite).Upright().At(4.5f, 0, 0).MirroredX())
                .At(0, 0.7f, -kRingHalf - 0.04f)
                .Ring(4);
    for (int i = 0; i < 3; ++i) {
        const float height = kTop + 1.3f + 1.2f * i;
        ring += Rod({-kPost, height, kPost}, {kPost, height, kPost}, 0.15f, kRopeColors[i], 5).Ring(4);
    }
    // At comes before Turned, so the turn carries the post round the ring's middle to the next
    // corner instead of spinning it on the spot. Pads alternate with i, which gives opposite
    // corners the same colour.
    for (int i = 0; i < 4; ++i) {
        const Color pad = i % 2 ? kPlayer : kDanger;
        ring += (Cylinder(0.3f, 4.7f, kSteel, 6) + Cylinder(0.62f, 3.5f, pad, 8, 0.25f).Up(0.8f))
                    .At(kPost, kTop, kPost)
                    .Turned(90.0f * i);
    }
    return ring;
}

/// Three benches that rise toward +z.
Shape Bleachers(float length) {
    Shape stand;
    // The rows are 2 deep and stand at z -2, 0 and 2, so they touch, with tops at 1.3, 2.6 and
    // 3.9. A length of 14 gives int(6.08) = 6 seats to a row.
    for (int row = 0; row < 3; ++row) {
        const float height = 1.3f * (row + 1);
        stand += (Block({length, height, 2}, kSteel) + Box({1.9f, 0.4f, 1.6f}, Cycle(kBrights, row))
                                                           .Repeated(int(length / 2.3f), {2.3f, 0, 0})
                                                           .Up(height))
                     .At(0, 0, 2.0f * row - 2);
    }
    return stand.Solid();
}

// The paving, stand and flags are set out from the middle of the plot, but the ring, carpet and
// sign from kRingCenter, so moving that point moves them together.
void AddFightRing(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kFightRing);
    // The aisles on either side of the stand are wider than the player, who would be caught in one as wide.
    scenery += Placed(Paving(floor, Rgb(0xA9B4F0), 4) + Kerb(floor, kDanger) +
                          Bleachers(14).Turned(-90).At(-12, 0, 4) + Flag(kDanger).At(-12.5f, 0, -6) +
                          Flag(kPlayer).At(-12.5f, 0, 14),
                      town::kFightRing);
    // Centred 13.3 before the ring and 11.6 long, the carpet ends at -13.3 + 5.8 = -7.5, the
    // ring's front edge. The gold strip beneath shows 0.4 on either side of the red.
    const Shape carpet =
        Rect({9.6f, 11.6f}, kCoin).Up(3 * kLayer) + Rect({8.8f, 11.6f}, Darker(kDanger, 0.2f)).Up(5 * kLayer);
    scenery += PlacedBelow(BoxingRing() + carpet.At(0, 0, -13.3f) + Stool(kDanger).At(-6.5f, 0, -9.2f) +
                               WaterBottle().At(6.4f, 0, -8.6f),
                           town::kRingCenter);
    tall += PlacedBelow(HighSign("FIGHT", 9.5f, kDanger).At(0, 0, 9), town::kRingCenter);
    const Vec2 center{town::kRingCenter.x, town::kRingCenter.z};
    // These corners are in town coordinates and don't get the quarter turn that Placed gives the
    // shapes. That is right only because the ring is square.
    scenery.AddFloor(center - kRingHalf, center + kRingHalf, town::kRingFloorHeight);
}

/// An open hand, facing -z.
Shape Palm(Color color) {
    Shape hand = Extrude(RoundedRect({2.3f, 2.2f}, 0.7f), 0.5f, color) +
                 Capsule({-0.9f, -0.3f, 0}, {-1.9f, 0.6f, 0}, 0.32f, color, 5);
    // The fingers fan out: their roots lie at 0.56 of `across` and their tips at 0.78. The inner
    // two reach 2.275 high, the outer two 2.025.
    for (int i = 0; i < 4; ++i) {
        const float across = i - 1.5f;
        hand += Capsule({0.56f * across, 0.8f, 0}, {0.78f * across, 2.4f - 0.25f * std::abs(across), 0},
                        0.29f, color, 5);
    }
    return hand;
}

void AddSlapTable(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kSlap);
    const Shape table = Cylinder(1, 0.3f, kIron, 8) + Cylinder(0.4f, 3, kSteel, 6) +
                        Box({1.7f, 0.5f, 3.6f}, kDanger, 0.2f).Up(2.9f) + Rect({1.1f, 3}, kPanel).Up(3.43f);
    const Shape rug = RoundMat(5.2f, kNavy) + Decal(Star(4, 2.6f, 10), kCoin).Up(kOnMat);
    const Shape glove = Cylinder(0.22f, 7, kPanel, 5) + Palm(kCoin).Turned(0, 0, -15).At(0.2f, 7.6f, -0.2f);
    scenery += Placed(Paving(floor, Rgb(0xFFD98A), 3.2f) + Kerb(floor, kOrange), town::kSlap);
    // The solid is 7 wide though the table top is only 1.7, so walkers are kept 3.5 from its
    // middle on the left and right. The stools stand outside it.
    scenery += Placed(rug + table.Solid({7, 7, 3.4f}) + Stool(kPlayer).At(-7.4f, 0, 2.4f) +
                          Stool(kDanger).At(7.4f, 0, 2.4f),
                      town::kSlapTable);
    tall += Placed(NameWall("SLAP!", 15, kOrange).At(0, 0, 6.2f) + glove.At(6, 0, 6.9f).MirroredX(),
                   town::kSlapTable);
}

// The dark cylinder runs through the whole globe and is a little taller, 1.05 against 0.96 either
// way from the middle, so its ends show as the two caps.
Shape PaperLantern() {
    return Sphere(0.8f, kDanger, 8).Scaled(1, 1.2f, 1).Glowing() + Cylinder(0.4f, 2.1f, kInk, 6).Up(-1.05f);
}

void AddSumoCircle(Scenery& scenery, TallProps& tall) {
    constexpr float kMound = 0.9f;
    const Vec2 floor = FloorSize(town::kSumo);
    const Shape bale = Rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.34f, Rgb(0xFFE680), 5) +
                       Rod({-0.1f, 0, 0}, {0.1f, 0, 0}, 0.38f, kBark, 5);
    // Two crossed boxes stand in for the round mound. Their corners lie about 7.2 from the middle,
    // close to its radius of 7, where one box of 12 by 12 would reach 8.5. The 18 bales, each 1.6
    // long, share a circle of about 32.7, which leaves small gaps.
    const Shape mound = Cone(7, kMound, Rgb(0xD9925A), 20, 6.3f).Solid({12, 6, 8}).Solid({8, 6, 12}) +
                        Disc(5.2f, kSand, 20).Up(kMound + 2 * kLayer) +
                        bale.Ring(18, 5.2f).Up(kMound + 0.1f) +
                        Rect({0.35f, 2.2f}, kWhite).At(1.3f, kMound + 5 * kLayer, 0).MirroredX();
    const Shape post = Cylinder(0.45f, 8, kDanger, 8).Solid() + Cylinder(0.62f, 1.1f, kInk, 8);
    const Shape gate =
        post.At(5.6f, 0, 0).MirroredX() + Box({14, 0.6f, 0.7f}, kDanger).Up(6.3f) +
        Extrude({{-7.4f, 0}, {7.4f, 0}, {8.4f, 1.2f}, {5, 0.7f}, {-5, 0.7f}, {-8.4f, 1.2f}}, 1.2f, kIron)
            .Up(8) +
        Signboard("SUMO", 1.3f, kNavy).At(0, 7.2f, -0.8f) + PaperLantern().At(4.1f, 5.1f, 0).MirroredX();
    const Shape cushion = Box({2, 0.45f, 2}, kVideo, 0.2f).Repeated(3, {0, 0, 2.7f});
    tall += Placed(gate.At(0, 0, 10.4f), town::kSumo);
    scenery +=
        Placed(Paving(floor, Rgb(0xF4E6CC), 3.6f) + Kerb(floor, kBark) + mound.At(0, 0, 3) +
                   cushion.At(8.8f, 0, 3).MirroredX() + PottedBush(2, kNavy).At(8.8f, 0, 9.6f).MirroredX(),
               town::kSumo);
}

Shape ArmWrestleSet() {
    const Vec2 floor = FloorSize(town::kArmWrestle);
    // Laid out with the table top as height 0, then lifted to 3.5, where the top ends (2.9 + 0.6).
    // The player's colour is on the left here, as it is for the stools, barrels and flags.
    const Shape fittings = Box({1.1f, 0.25f, 1.1f}, kPlayer, 0.1f).At(-1, 0, 0) +
                           Box({1.1f, 0.25f, 1.1f}, kDanger, 0.1f).At(1, 0, 0) +
                           Cylinder(0.16f, 1, kSteel, 5).At(0, 0, 1.3f).MirroredZ();
    const Shape table = Block({0.45f, 3, 0.45f}, kIron).At(1.8f, 0, 1.3f).Corners() +
                        Box({4.8f, 0.6f, 3.6f}, kCoin, 0.2f).Up(2.9f) + Rect({4.2f, 3}, kRubber).Up(3.53f) +
                        fittings.Up(3.5f);
    return Decking(floor, Rgb(0xC98650)) + Kerb(floor, kNavy) + Mat({12.5f, 7}, kDeepLeaf).At(0, 0, 3) +
           table.Solid().At(0, 0, 3) + Stool(kPlayer).At(-4, 0, 3) + Stool(kDanger).At(4, 0, 3) +
           Barrel().At(-7.8f, 0, 5.6f) + Barrel(kDanger).At(7.8f, 0, 5.6f) + Flag(kPlayer).At(-8.8f, 0, 9) +
           Flag(kDanger).At(8.8f, 0, 9);
}

/// From the dancers' front to just inside the wall behind them.
constexpr float kDancersToWall = 8.2f;
/// The wall's end is nearer the fence than the player is wide, and the slot between is closed, flush with the
/// wall's face or a little before it.
constexpr float kWallEndToFence = 4.5f;

void AddTwerkFloor(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kTwerk);
    Shape tiles = Rect({15.6f, 8.1f}, kInk).Up(4 * kLayer);
    constexpr Color kLights[]{kPink, kCoin, kGlass, kVideo, kPanel};
    // The index works out as 8 * row + column. With five colours, a row starts 3 further on than
    // the one before, so tiles that touch at a side or a corner differ. Without the extra 2 a row,
    // one colour would run along the diagonals.
    for (int i = 0; i < 18; ++i)
        tiles += Rect({2.3f, 2.3f}, Cycle(kLights, i + i / 6 * 2))
                     .At(2.5f * (i % 6 - 2.5f), 6 * kLayer, 2.5f * (i / 6 - 1));
    scenery += Placed(Paving(floor, Rgb(0x8672E0), 3.2f) + Kerb(floor, kPink), town::kTwerk);
    // The dancers are not to be walked through, nor is the floor behind them, where the statue and the
    // speakers stand against the wall: no slot there, nor beside them, is narrower than the player.
    scenery += Placed(tiles + Shape{}.Solid({9, 7, kDancersToWall}).At(0, 0, kDancersToWall / 2 - 1.5f) +
                          Speaker(kPink).Turned(20).At(4.65f, 0, 5.15f).MirroredX() +
                          Shape{}.Solid({kWallEndToFence, 7, 1.3f}).At(10.25f, 0, 7.05f),
                      town::kTwerkFloor);
    // The bulbs are centred at 5.5, so they rest on the wall's cap, which ends at 5.35.
    tall += Placed(
        NameWall("TWERK OFF", 16, kPink).At(0, 0, 7.2f) + Bulbs({-6.5f, 5.5f, 7.2f}, {6.5f, 5.5f, 7.2f}, 9),
        town::kTwerkFloor);
}

}  // namespace

// ArmWrestleSet returns its low parts as one shape, so its placing and its tall wall are handled
// here, while the other four place their own.
void AddDuelSets(Scenery& scenery, TallProps& tall) {
    AddFightRing(scenery, tall);
    AddSlapTable(scenery, tall);
    AddSumoCircle(scenery, tall);
    scenery += Placed(ArmWrestleSet(), town::kArmWrestle);
    tall += Placed(NameWall("ARM WRESTLE", 16, kNavy).At(0, 0, 8.4f), town::kArmWrestle);
    AddTwerkFloor(scenery, tall);
}

}  // namespace brawn::art::sets
