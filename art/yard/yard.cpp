// An open-air gym on a village green. The follow camera looks along +x, so what is tall stands on the far
// side and the flanks, where it never hides the player.

#include "art/kit/props/buildings.h"
#include "art/kit/props/ground.h"
#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "engine/core/random.h"

namespace brawn::art {
namespace {

/// From the centre to the fence.
constexpr float kHalf = 35;
constexpr float kPathWidth = 7.5f;
constexpr float kPlazaRadius = 9.5f;
/// The yaw that turns a prop's front to the camera.
constexpr float kToCamera = 90;

// Each training corner is made facing -z, on a floor of this size.
constexpr Vec2 kCornerSize{18, 17};
// In the order of the `corners` array in AddTrainingGround, which pairs the two by index. The
// second number is z; IsLawn reads these too, to keep plants off the floors.
constexpr Vec2 kCornerCenters[]{{18, 14}, {18, -14}, {-19, 14}, {-19, -14}};

// The barbell goes on the hook while the rack is still at the origin, then both move as one. Shift
// the rack with the outer At, or the bar leaves its hook.
Shape SquatCorner() {
    return Decking(kCornerSize) + Mat({10.5f, 9}, kPlayer).At(2.8f, 0, -1.6f) +
           (SquatRack() + Barbell(3).At(kSquatRackHook)).At(2.8f, 0, -0.5f) +
           PlateStack(3).At(-5.5f, 0, -5.5f) + DumbbellRack().At(-4, 0, 5.8f) +
           Kettlebell(kVideo).At(-6.8f, 0, -1.5f) +
           Kettlebell(kTeal).Scaled(0.8f).Turned(40).At(-4.8f, 0, -0.5f) + WaterBottle(kGo).At(-1.2f, 0, -5) +
           GymBall(kOrange).At(6, 0, 6);
}

Shape BagCorner() {
    return Paving(kCornerSize, Rgb(0x8F9BE8), 3) + RoundMat(5, kCoin).At(-3.2f, 0, -2.6f) +
           (BagStand() + PunchingBag().At(kBagHook).Solid()).Turned(50).At(-3.6f, 0, -2) +
           PullUpBar(kTeal).At(-2.5f, 0, 6.5f) + TyreStack(3).At(6, 0, 5.5f) +
           Boombox().Turned(20).At(5, 0, -5.5f) + Crate().Turned(15).At(6.2f, 0, 0.5f);
}

Shape BenchCorner() {
    return Paving(kCornerSize, Rgb(0x63D6C8), 3) + Mat({11, 11}, kVideo).At(2, 0, 0) +
           (WeightBench() + Barbell(2).At(kBenchHook)).At(2, 0, 0) + PlateStack(4).At(-6.3f, 0, 5) +
           Dumbbell(kCoin).Up(kDumbbellRadius).Repeated(2, {0.3f, 0, 1.5f}).Turned(25).At(-6, 0, -3);
}

Shape AgilityCorner() {
    return Decking(kCornerSize, kSand) + Mat({5, 9}, kBlossom).At(-5, 0, 0) +
           Dumbbell(kTeal).Up(kDumbbellRadius).Scaled(0.8f).Turned(30).At(-5, 0, 2) +
           Tyre(1.6f).Repeated(3, {0, 0, 3.5f}).At(1, 0, 0) +
           Tyre(1.6f, kPlayer).Repeated(3, {0, 0, 3.5f}).At(4.2f, 0, 1.6f) +
           TrafficCone().Repeated(4, {4, 0, 0}).At(0, 0, -6.8f) + GymBall(kDanger).At(-5.5f, 0, 6.5f);
}

Shape Plaza() {
    // One ray is a triangle from the centre, 0.62 to either side at 4.62 out, so about 15 degrees
    // wide. Twelve in a ring have 30 degrees each, which leaves gaps about as wide as the rays.
    const Shape rays = Decal({{0, 0}, {-0.62f, 4.62f}, {0.62f, 4.62f}}, Lighter(kPlayer, 0.25f)).Ring(12);
    // The stars lie over the rays and over each other, so each gets its own fraction of a layer.
    // Flat shapes at one height would flicker.
    const Shape star =
        Decal(Star(3.9f, 2.05f), kWhite).Up(kLayer / 4) + Decal(Star(3.2f, 1.65f), kCoin).Up(kLayer / 2);
    return RoundPaving(kPlazaRadius) + RoundMat(5.8f, kPlayer) + (rays + star).Turned(kToCamera).Up(kOnMat);
}

void AddTrainingGround(Scenery& scenery) {
    scenery += Paving({2 * kHalf + 6, kPathWidth}) + Plaza();
    // With its length of 22 turned onto z, this path runs from 3.95 to 25.95, just clear of the
    // main path's edge at 3.75. The mirror lays its twin on the other side.
    scenery += Paving({22, kPathWidth}).Turned(90).At(0, 0, kPathWidth / 2 + 11.2f).MirroredZ();
    const Shape corners[]{SquatCorner(), BagCorner(), BenchCorner(), AgilityCorner()};
    // Turned about its own centre first, then moved; the other way round, the turn would swing the
    // corner about the middle of the yard. Once turned, the side of 18 runs along z.
    for (int i = 0; i < 4; ++i)
        scenery += corners[i].Turned(kToCamera).At(kCornerCenters[i].x, 0, kCornerCenters[i].y);

    scenery += Barbell(2).Up(kBarbellRadius).Solid().Turned(86).At(6.6f, 0, 15);
    scenery += Dumbbell().Up(kDumbbellRadius).Turned(60).At(11, 0, -8.5f) +
               Kettlebell(kCoin).Turned(70).At(11, 0, 7.4f);
    scenery += (ParkBench().At(0, 0, 29) + Bin().At(5.6f, 0, 29.4f)).MirroredZ();
    scenery += FlowerBed({3.6f, 12}, 0).At(30.6f, 0, 14).MirroredZ() +
               FlowerBed({12, 3.6f}, 4).At(-19, 0, 27).MirroredZ();
    scenery += FlowerBed({3.4f, 8}, 1).At(7, 0, -16);
    scenery += (StreetLamp().At(10, 0, 33.6f) + StreetLamp().At(33.4f, 0, 23)).MirroredZ();
    // The ends repeat numbers set elsewhere: the lamp at 33.4, 23 just above, and the gate pillar,
    // which stands around z 5 once Gate is turned. If either moves, these must follow.
    scenery += (Bunting({33.4f, kLampHook, 23}, {kHalf, 8.6f, 5.6f})).MirroredZ();
    scenery +=
        FruitTree(1).Scaled(0.85f).At(32.6f, 0, 31) + RoundTree(2, kBlossom).Scaled(0.8f).At(32.6f, 0, -31);
    scenery +=
        Barrel().At(20, 0, -32) + Barrel(kPlayer).At(23, 0, -31.4f) + Crate().Turned(20).At(21, 0, 31.6f);
    scenery += Rock(1).Solid().At(-30, 0, 30) + Rock(2).Solid().At(-31, 0, -29) +
               FloweringBush(3).Solid().At(-9, 0, 31).MirroredZ();
}

Shape Gate() {
    const Shape pillar = Box({1.7f, 11, 1.7f}, kDanger, 0.3f) + Box({2.4f, 1.4f, 2.4f}, kPanel, 0.25f) +
                         Box({2.1f, 0.6f, 2.1f}, kPanel).Up(10.8f);
    Shape leaf = Block({4.2f, 0.35f, 0.35f}, kNavy).Repeated(2, {0, 2, 0}).At(2.2f, 1.8f, 0);
    for (int i = 0; i < 5; ++i) {
        // The bars drop faster with each step: 4.4, 4.33, 4.12, 3.77, 3.28. With the mirrored leaf
        // beside it, the gate is highest in the middle.
        const float height = 4.4f - 0.07f * i * i;
        leaf += (Cylinder(0.15f, height, kNavy, 5) + Sphere(0.3f, kCoin, 6).Up(height))
                    .At(0.4f + 0.85f * i, 0, 0);
    }
    const Shape sign = Signboard("BRAWN", 1.8f, kNavy, kCoin).At(0, 10.6f, -1.3f);
    // The sign is added after the mirroring, which would turn its letters backwards. The solid
    // size takes the gate as one block, opening included: 12.4 is the span of the pillar bases, 5
    // + 1.2 on either side.
    return ((pillar.At(5, 0, 0) + leaf).MirroredX() + sign + Barbell(3).Scaled(2.2f, 1.7f, 1.7f).Up(11.6f))
        .Solid({12.4f, 11, 2.4f});
}

void AddBoundary(Scenery& scenery) {
    scenery += Gate().Turned(kToCamera).At(kHalf, 0, 0);
    // The front fence stops at z 6.6, just outside the gate's edge at 6.2, and the mirror
    // continues it beyond the gate.
    scenery += (Between({kHalf, 0, kHalf}, {kHalf, 0, 6.6f}, PicketFence) +
                Between({-kHalf, 0, kHalf}, {kHalf - 0.9f, 0, kHalf}, PicketFence))
                   .MirroredZ();
    scenery += Between({-kHalf, 0, kHalf - 0.9f}, {-kHalf, 0, 0.9f - kHalf}, RailFence);
    scenery += Hedge(27, 3.9f).Passable().Turned(90).At(kHalf + 2.2f, 0, 21).MirroredZ();
    for (int i = 0; i < 9; ++i) {
        const float along = -32 + 8.0f * i;
        scenery +=
            (i % 2 ? FloweringBush(i, Cycle(kBrights, i)) : Bush(i)).At(along, 0, kHalf + 3).MirroredZ();
        scenery += (i % 2 ? FlowerPatch(i) : Bush(i + 1, kDeepLeaf).Scaled(0.8f)).At(-kHalf - 3.5f, 0, along);
    }
    for (int i = 0; i < 10; ++i) {
        const Shape trees[]{RoundTree(i), PineTree(i), RoundTree(i, kBlossom), PoplarTree(i, kCoin),
                            FruitTree(i, kOrange)};
        // i / 2 sets the trees in pairs at one x, the odd one of each pair on the -z side, and i %
        // 3 keeps the rows uneven. Tree 5 stands at x 6, z -46.5.
        scenery += Cycle(trees, i).Passable().At(-20 + 13.0f * (i / 2), 0,
                                                 (i % 2 ? -1 : 1) * (kHalf + 9.5f + i % 3));
    }
}

void AddStreet(Scenery& scenery) {
    constexpr float kLength = 230, kFronts = 60;
    scenery += Road(kLength, 12).Turned(90).At(47.5f, 0, 0) +
               Stripes({9, 9}, 7, {kWhite, Rgb(0x7C82A8)}).Turned(90).At(47.5f, 3 * kLayer, 0);
    // The strips meet edge to edge along x: pavement from 38.1 to 41.5, road to 53.5, pavement to
    // 60.1, just under the house fronts at 60. Widening one means moving its neighbours.
    scenery += Paving({3.4f, kLength}, kPanel, 3.4f).At(39.8f, 0, 0) +
               Paving({6.6f, kLength}, kPanel, 3.4f).At(56.8f, 0, 0);
    const Shape fronts[]{House(3),
                         House(7, 20, 2),
                         House(4),
                         Shop("JUICE", kOrange),
                         House(0),
                         Shop("PIZZA", kTeal),
                         House(6),
                         House(2),
                         Shop("SHOES", kVideo, 22, 2)};
    for (int i = 0; i < 9; ++i) {
        // Runs from 100 down to -100, so the fifth front, House(0), stands opposite the gate at z
        // 0. Each bush sits 12.5 further on, halfway to the next plot.
        const float z = 25.0f * (4 - i);
        scenery +=
            fronts[i].Passable().Turned(kToCamera).At(kFronts, 0, z) + Bush(i).At(kFronts + 1, 0, z + 12.5f);
    }
    scenery += (Car(kDanger).Turned(90).At(44.8f, 0, 19) + Car(kCoin).Turned(-90).At(50.4f, 0, -27) +
                Hydrant().Turned(kToCamera).At(40, 0, -9))
                   .Passable();
}

void AddCountryside(Scenery& scenery) {
    // The fixed seed gives the same countryside on each build. All three loops draw from this one
    // stream in turn, so an extra draw moves whatever is placed after it.
    RandomStream random{7};
    for (int i = 0; i < 22; ++i) scenery += FarTree(i).At(random.Range(80.0f, 92.0f), 0, -132 + 12.5f * i);
    for (int i = 0; i < 16; ++i)
        scenery += FarTree(i).At(-10 + 6.0f * (i / 2), 0, (i % 2 ? -1 : 1) * random.Range(56.0f, 78.0f));
    for (int i = 0; i < 9; ++i) {
        scenery += Hill(55, random.Range(10.0f, 17.0f), Lerp(kGrass, kTeal, 0.2f + 0.25f * (i % 2)))
                       .At(190 + 25.0f * (i % 2), 0, -220 + 55.0f * i);
        scenery += Cloud(i).Turned(kToCamera).At(280, random.Range(12.0f, 24.0f), -240 + 60.0f * i);
    }
}

// Tells whether a plant may grow here, with a margin around the paving. The smaller of |x| and |z|
// must exceed 5.25, which clears both paths along their whole axes; the plaza and the four corner
// floors are then ruled out. (30, 10) passes: 10 is off the paths, and it lies 12 from the nearest
// corner's centre in x, more than 10.2.
bool IsLawn(Vec2 place) {
    const auto isInCorner = [&](Vec2 center) {
        return glm::all(glm::lessThan(glm::abs(place - center), Vec2{10.2f}));
    };
    return std::min(std::abs(place.x), std::abs(place.y)) > kPathWidth / 2 + 1.5f &&
           glm::length(place) > kPlazaRadius + 1.5f && std::ranges::none_of(kCornerCenters, isInCorner);
}

void AddMeadow(Scenery& scenery) {
    RandomStream random{3};
    for (int i = 0; i < 700; ++i) {
        // Both draws come before the test, so a change to IsLawn adds or removes plants without
        // moving the others. The braces also fix the order, x before z, which call arguments would
        // not. A rejected place is not drawn again.
        const Vec2 place{random.Range(-48.0f, kHalf), random.Range(-50.0f, 50.0f)};
        if (IsLawn(place))
            scenery += (i % 6 ? GrassTuft(i) : FlowerPatch(i / 6, 1.1f, 3)).At(place.x, 0, place.y);
    }
}

Model BuildYard() {
    constexpr Vec2 kLawnSize{110, 110};
    Scenery scenery{{-55, -115}, {100, 115}};
    scenery.SetViewpoints({{-kHalf - 25, 1, -kHalf - 5}, {kHalf, 60, kHalf + 5}});
    scenery += Lawn(kLawnSize) + Surroundings(kLawnSize, 300);
    AddTrainingGround(scenery);
    AddBoundary(scenery);
    AddStreet(scenery);
    AddCountryside(scenery);
    AddMeadow(scenery);
    return scenery.Bake();
}

const Recipe kYard{"models/yard.glb", BuildYard};

}  // namespace
}  // namespace brawn::art
