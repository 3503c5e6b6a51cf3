// What fills the ground between the plots and the fence.

#include "art/kit/props/buildings.h"
#include "art/kit/props/ground.h"
#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/town/districts.h"

namespace brawn::art {
namespace {

using namespace town;

Shape Stall(std::string_view name, Color color, Color goods) {
    // Corners repeats the one heap of goods at all four corners of the tray, and three trays 2.2
    // apart span 6.4 of the 7 wide counter.
    const Shape tray = Block({2, 0.4f, 1.8f}, kWood) + Dome(0.5f, goods, 5).At(0.48f, 0.4f, 0.42f).Corners();
    return (Block({7, 2.6f, 2.6f}, Lighter(color, 0.5f)) + tray.Repeated(3, {2.2f, 0, 0}).Up(2.6f) +
            Block({0.3f, 7.4f, 0.3f}, kPanel).At(3.3f, 0, 1.1f).MirroredX() +
            Awning(7.4f, color).At(0, 7.6f, 1.3f) + Signboard(name, 0.9f, color).At(0, 1.3f, -1.4f))
        .Solid({7, 6, 2.8f});
}

Shape Duck() {
    // The body reaches a little below y = 0, so the duck seems to float in the water rather than
    // stand on it.
    return Sphere(0.7f, kCoin, 7).Scaled(0.85f, 0.7f, 1.2f).Up(0.3f) +
           Sphere(0.45f, kCoin, 7).At(0, 1, -0.5f) + Block({0.4f, 0.15f, 0.4f}, kOrange).At(0, 0.88f, -1) +
           Sphere(0.08f, kInk, 4).At(0.28f, 1.15f, -0.8f).MirroredX();
}

Shape Pond() {
    // Sand, shallows and deep water each lie one layer above the last, or they would flicker.
    // Scaling the round discs makes the oval.
    Shape pond = (Disc(5.4f, kSand).Up(kLayer) + Disc(4.7f, kGlass).Up(2 * kLayer) +
                  Disc(3.8f, kPlayer).Up(3 * kLayer))
                     .Scaled(1.7f, 1, 0.9f);
    for (int i = 0; i < 5; ++i) {
        // A direction stretched by the same oval as the pond, so one distance suits every angle:
        // 5.2 puts a rock on the sand between the radii 4.7 and 5.4, and 3.3 keeps a lily pad on
        // the deep water.
        const Vec3 way = Euler(0, 72.0f * i + 20, 0) * kForward * Vec3{1.7f, 1, 0.9f};
        pond += Rock(i).Scaled(0.7f).At(way * 5.2f) + Disc(0.7f, kLeaf, 7).At(way * 3.3f).Up(4 * kLayer);
    }
    // The sand is about 18.4 by 9.7, so the smaller box lets the player step on the rim but not
    // cross the middle.
    return (pond + Duck().Turned(50) + Duck().Scaled(0.6f).Turned(60).At(2.2f, 0, 1.2f)).Solid({14, 6, 6.5f});
}

Shape Picnic(Color color) {
    return Checker({6, 6}, 6, 6, {color, kPanel}).Up(4 * kLayer) +
           Box({1.8f, 1.1f, 1.2f}, kWood).At(1, 0, 1) + Disc(0.8f, kWhite, 10).At(-1.2f, 0.1f, -0.8f) +
           Sphere(0.42f, kGo, 6).At(-1.2f, 0.45f, -0.8f) + WaterBottle(kOrange).At(1.4f, 0, -1.5f);
}

/// Where a tree's trunk meets the fence behind the left row, so that nobody squeezes in behind it.
constexpr float kAgainstTheBackFence = 108.18f;

// The dead ends between the plots of the outer rows.
void AddPockets(Scenery& scenery, Landmarks& landmarks) {
    // Runs on through both loops, 0 to 5 and then 6 to 10, and its parity picks the kind of tree.
    // Adding a place to the first loop therefore changes the trees of the second.
    int seed = 0;
    for (float x : {16.5f, 45.5f, 72.5f, 101.0f, 127.0f, 169.0f}) {
        scenery += SteppingStones({{x, 0, 27.5f}, {x + 0.6f, 0, 23}, {x, 0, 18}}) +
                   FloweringBush(seed, Cycle(kBrights, seed)).At(x, 0, 14.5f);
        // Against the fence: a gap narrower than the player would hold him in it.
        PlantTree(scenery, landmarks,
                  seed % 2 ? PoplarTree(seed, kCoin) : RoundTree(seed, kBlossom).Scaled(0.8f), {x, 7.7f});
        ++seed;
    }
    for (float x : {15.0f, 41.5f, 81.5f, 110.0f, 155.0f}) {
        scenery += Footpath({{x, 0, 72.6f}, {x + 0.4f, 0, 82}, {x - 0.4f, 0, 90}, {x, 0, 97}}, 3.6f, kSand);
        PlantTree(scenery, landmarks, seed % 2 ? PineTree(seed).Scaled(0.8f) : PoplarTree(seed),
                  {x, kAgainstTheBackFence});
        ++seed;
    }
}

void AddPark(Scenery& scenery, Landmarks& landmarks) {
    // The pond is too near the fence for anyone to squeeze in behind it.
    scenery +=
        Pond().At(1, 0, 103.5f) + Picnic(kDanger).Turned(20).At(25, 0, 103) + ParkBench().At(34, 0, 106.5f);
    scenery += Picnic(kPlayer).Turned(-15).At(88, 0, 103) + ParkBench().At(98, 0, 106.5f) +
               Bin().At(103.6f, 0, 107) + FlowerBed({8, 3}, 2).At(99, 0, 100.6f);
    for (int i = 0; i < 5; ++i) scenery += FloweringBush(i, Cycle(kBrights, i)).At(49 + 6.2f * i, 0, 107.4f);
    // A walk joins the ends of the paths.
    scenery +=
        Footpath({{15, 0, 96}, {22, 0, 96.2f}, {34, 0, 96.2f}, {41.5f, 0, 96}}, 3.2f, kSand).Up(kLayer / 2) +
        Footpath({{81.5f, 0, 96}, {90, 0, 96.2f}, {102, 0, 96.2f}, {110, 0, 96}}, 3.2f, kSand).Up(kLayer / 2);
    // The strip behind the start.
    scenery += SteppingStones({{-12, 0, 74}, {-10, 0, 83}, {-13, 0, 92}, {-12, 0, 103}}) +
               SteppingStones({{-10, 0, 27}, {-8, 0, 20}, {-11, 0, 12}});
    // The position doubles as the seed, so moving a bush may change its look and colour.
    for (float z : {10.0f, 17.0f, 24.0f, 77.0f, 86.0f, 95.0f})
        scenery += FloweringBush(int(z), Cycle(kBrights, int(z))).At(-16.6f, 0, z);
    PlantTree(scenery, landmarks, FruitTree(1), {-15, kAgainstTheBackFence});
}

// Behind the bench: spare iron, with room to walk round the rack's end.
void AddBenchYard(Scenery& scenery) {
    // The deck follows the bench patch along x, but the props below have fixed coordinates and
    // must be moved by hand if the patch moves.
    scenery += Decking({31, 9}).At(kBenchPatch.center.x, 0, 103.5f);
    scenery += DumbbellRack().At(124.5f, 0, 106) + TyreStack(3).At(132, 0, 106) +
               PlateStack(4).At(138, 0, 106) + Barrel(kPlayer).At(145, 0, 106) +
               Crate().Turned(15).At(146.4f, 0, 94) + TyreStack(2).At(146.4f, 0, 79) +
               GymBall(kOrange).At(117.5f, 0, 79) + TrafficCone().Repeated(3, {0, 0, 4}).At(117.5f, 0, 89) +
               Tyre(1.6f, kPlayer).Repeated(2, {0, 0, 3.5f}).At(146, 0, 86.5f);
}

// Farm produce is sold along the farm's fence.
void AddMarket(Scenery& scenery, Landmarks& landmarks) {
    scenery += Paving({16.5f, 9.6f}, Rgb(0xFFC4B0), 2.4f).At(165.4f, 0, 44.2f);
    scenery += Stall("FRUIT", kDanger, kOrange).Turned(25).At(162.4f, 0, 46) +
               Stall("VEG", kTeal, kLeaf).Turned(25).At(170.4f, 0, 46);
    scenery += FlowerBed({10, 2.6f}, 1).At(183, 0, 47.4f) + FlowerBed({10, 2.6f}, 5).At(197, 0, 47.4f);
    for (int i = 0; i < 5; ++i) scenery += FloweringBush(i, Cycle(kBrights, i + 4)).At(177 + 6.0f * i, 0, 9);
    // Against the far fence, so that nobody squeezes in behind them.
    for (float z : {11.0f, 28.0f, 47.5f})
        PlantTree(scenery, landmarks, PalmTree(int(z)).Turned(180).Scaled(0.75f), {208.18f, z});
    for (float z : {19.5f, 36.5f}) scenery += ParkBench(kBlossom).Turned(kToCamera).At(207.68f, 0, z);
}

void AddMeadowFlowers(Scenery& scenery) {
    // Each entry is a centre and a full size: the first covers x from 13 to 45.
    constexpr Plot kMeadows[]{{{29, 102}, {32, 13}}, {{95, 102}, {34, 13}}, {{-12, 84}, {11, 20}},
                              {{-11, 18}, {13, 20}}, {{155, 90}, {9, 30}},  {{169, 20}, {8, 16}}};
    // Not reset between meadows, so that no two get the same scatter.
    int seed = 0;
    for (const auto& [center, size] : kMeadows) {
        // One plant for every 22 square units, rounded down: 32 by 13 gives 18.
        for (int i = 0; i < int(size.x * size.y / 22); ++i, ++seed) {
            // Noise is scaled by half the size, so values from -1 to 1 stay inside the meadow. The
            // second argument gives x and y different noise for the same seed; without it all
            // plants would lie on a diagonal.
            const Vec2 place = center + size / 2.0f * Vec2{Noise({seed, 0, 0}, 1), Noise({seed, 0, 0}, 2)};
            // Two plants in three are grass, and every third is a flower patch, numbered 0, 1, 2
            // and so on by the division.
            scenery += (seed % 3 ? GrassTuft(seed) : FlowerPatch(seed / 3, 1, 2)).At(place.x, 0, place.y);
        }
    }
}

}  // namespace

// Splits the tree in two: the bed and the dark ground are baked into the scenery, while the tree
// itself becomes a landmark that can shrink about its foot. The tree must therefore be modelled
// with its foot at the origin.
void PlantTree(Scenery& scenery, Landmarks& landmarks, const Shape& tree, Vec2 place) {
    const Vec3 foot{place.x, 0, place.y};
    const Shape bed = Cylinder(2.1f, 0.5f, kPanel, 10) + Disc(1.7f, kSoil, 10).Up(0.53f);
    scenery += Disc(3.2f, Darker(kGrass, 0.2f), 14).At(foot + Vec3{0.9f, kLayer / 2, -0.8f});
    // The box is taller than the 0.5 high bed, since it stands in for the trunk too, and narrower,
    // so the player can come close. It stays in place while the tree ducks.
    scenery += bed.Solid({2.6f, 8, 2.6f}).At(foot);
    landmarks.push_back({kTallNode, tree, foot});
}

void AddGardens(Scenery& scenery, Landmarks& landmarks) {
    AddPockets(scenery, landmarks);
    AddPark(scenery, landmarks);
    AddBenchYard(scenery);
    AddMarket(scenery, landmarks);
    AddMeadowFlowers(scenery);
}

}  // namespace brawn::art
