// The fences, and the streets and hills that hide the edge of the world.

#include "art/kit/props/buildings.h"
#include "art/kit/props/ground.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/town/districts.h"

namespace brawn::art {
namespace {

using namespace town;

// The plan is flat, so its y becomes the world's z here.
Shape Fence(Vec2 from, Vec2 to, Shape (*make)(float)) {
    return Between({from.x, 0, from.y}, {to.x, 0, to.y}, make);
}

Shape Front(int seed) {
    struct Trade {
        const char* name;
        Color color;
    };
    constexpr Trade kTrades[]{{"JUICE", kOrange}, {"PIZZA", kDanger},  {"SHOES", kVideo},
                              {"PROTEIN", kTeal}, {"BARBER", kPlayer}, {"DONUTS", kBlossom},
                              {"DISCO", kNavy}};
    // Odd seeds give houses and even ones shops, so a terrace alternates. Halving the seed steps
    // through either kind without skipping: 0, 2 and 4 are JUICE, PIZZA and SHOES.
    if (seed % 2) return House(seed / 2, 20, 1).Passable();
    const auto& [name, color] = Cycle(kTrades, seed / 2);
    return Shop(name, color).Passable();
}

// A pavement along x with a row of fronts behind it, toward +z. It starts at the origin.
Shape Terrace(int count, int seed) {
    constexpr float kFrontage = 27, kPavement = 8;
    // Paving is placed by its centre, hence the half length and half depth that bring its corner
    // to the origin.
    Shape street =
        Paving({count * kFrontage, kPavement}, kPanel, 4).At(count * kFrontage / 2, kLayer, kPavement / 2);
    for (int i = 0; i < count; ++i) {
        // Fronts stand in the middle of their 27 wide lots, at 13.5, 40.5 and so on, and trees on
        // the boundaries at 0, 27 and 54, where they fill the gaps between buildings.
        street += Front(seed + i).At((i + 0.5f) * kFrontage, 0, kPavement) +
                  FarTree(seed + i).At(i * kFrontage, 0, kPavement + 3);
    }
    return street;
}

void AddCountryside(Scenery& scenery) {
    for (int i = 0; i < 12; ++i) {
        const float x = 20 + 21.0f * i, away = 36 + 14 * Noise({i, 0, 0});
        scenery += FarTree(i).Scaled(1.3f).At(x, 0, kMin.y - away) +
                   FarTree(i + 1).Scaled(1.3f).At(x, 0, kMax.y + away);
    }
    // Corn fields and woods carry the farm on past the fence.
    for (int i = 0; i < 4; ++i) {
        // Fields are 26 wide and 28 apart, which leaves a strip of 2 between crops.
        const Color crop = i % 2 ? kLeaf : Rgb(0xF7CF55);
        scenery +=
            Stripes({26, 30}, 9, {crop, Darker(crop, 0.12f)}).Turned(90).At(229, kLayer, 66 + 28.0f * i);
    }
    for (int i = 0; i < 20; ++i) scenery += FarTree(i).At(252 + 7 * Noise({i, 1, 0}), 0, -30 + 10.0f * i);
    for (int i = 0; i < 5; ++i) scenery += FarTree(i).At(185 + 7.0f * i, 0, kMax.y + 7 + 5.0f * (i % 2));

    const Vec2 center = (kMin + kMax) / 2.0f;
    constexpr int kHills = 26;
    for (int i = 0; i < kHills; ++i) {
        // The hills stand on an oval round the town's centre, every other one a tenth farther out
        // to close the gaps between its neighbours. Keep kHills even, or two near hills would meet
        // where the ring closes.
        const float angle = 2 * kPi * i / kHills, reach = 1 + 0.1f * (i % 2);
        const Vec3 place{center.x + 235 * reach * std::cos(angle), 0,
                         center.y + 185 * reach * std::sin(angle)};
        scenery += Hill(60, 14 + 4 * Noise(place), Lerp(kGrass, kTeal, 0.2f + 0.25f * (i % 2))).At(place);
    }
    for (int i = 0; i < 6; ++i)
        scenery += Cloud(i).Turned(kToCamera).At(430, 17 + 4 * Noise({i, 2, 0}), -130 + 75.0f * i);
}

}  // namespace

void AddFences(Scenery& scenery) {
    // The farm patch's corner nearest the origin. Its opposite corner is taken to be kMax, because
    // the rail fences run from here to there; picket fences give way to rails along that stretch.
    const Vec2 farm = kFarmPatch.center - kFarmPatch.size / 2.0f;
    scenery +=
        Fence(kMin, {kMax.x, kMin.y}, PicketFence) + Fence({kMin.x, kMax.y}, {farm.x, kMax.y}, PicketFence) +
        Fence(kMin, {kMin.x, kMax.y}, BrickWall) + Fence({kMax.x, farm.y}, {kMax.x, kMin.y}, PicketFence);

    // Half the gate's width, left open on either side of its centre. This gate is in a side that
    // runs along z, so its width is size.y, while the bench gate uses size.x.
    const float farmGap = kFarmGate.size.y / 2;
    scenery += Fence({farm.x, kMax.y}, kMax, RailFence) + Fence(kMax, {kMax.x, farm.y}, RailFence) +
               Fence(farm, {kMax.x, farm.y}, RailFence) +
               Fence(farm, {farm.x, kFarmGate.center.y - farmGap}, RailFence) +
               Fence({farm.x, kFarmGate.center.y + farmGap}, {farm.x, kMax.y}, RailFence);

    const Vec2 from = kBenchPatch.center - kBenchPatch.size / 2.0f, to = from + kBenchPatch.size;
    const float benchGap = kBenchGate.size.x / 2;
    // Walls on three sides only; the side at to.y gets none here.
    scenery += Fence({from.x, to.y}, from, BrickWall) + Fence({to.x, from.y}, to, BrickWall) +
               Fence(from, {kBenchGate.center.x - benchGap, from.y}, BrickWall) +
               Fence({kBenchGate.center.x + benchGap, from.y}, {to.x, from.y}, BrickWall);
}

void AddOutskirts(Scenery& scenery) {
    // Turned right round, the row runs toward -x and its fronts stand toward -z, so it starts from
    // the far end of the town. Its seeds 0 to 7 and the other row's 7 to 13 give the two different
    // shops.
    scenery += Terrace(8, 0).Turned(180).At(kMax.x - 4, 0, kMin.y - 1.5f) +
               Terrace(7, 7).At(kMin.x + 10, 0, kMax.y + 1.5f);
    // After this turn the row runs from z = 50 down to -4, with its fronts beyond the fence.
    scenery += Terrace(2, 12).Turned(kToCamera).At(kMax.x + 2, 0, 50);
    // The follow camera backs over the wall, so this side keeps its distance.
    scenery += Terrace(4, 2).Turned(-kToCamera).At(kMin.x - 15, 0, kMin.y - 2) +
               Road(160, 12).Turned(90).At(kMin.x - 8.5f, 0, (kMin.y + kMax.y) / 2);
    AddCountryside(scenery);
}

}  // namespace brawn::art
