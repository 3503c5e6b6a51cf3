/*
 * Builds the farm out of simple solids and places it in the town's scenery. Each helper returns
 * one building, animal or plant standing on the ground at the origin, with its front, if it has
 * one, toward -z. AddFarm then turns, scales and moves these shapes to fixed town coordinates and
 * adds them to the scenery. Since a helper knows nothing of its final place, a shape must be
 * turned before it is moved, or it would swing round the town's origin.
 */
#include "art/kit/props/ground.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/town/districts.h"

namespace brawn::art {
namespace {

constexpr Color kHay = Rgb(0xF7CF55);
constexpr Color kBarnRed = Rgb(0xE8453F);

Shape Barn() {
    constexpr float kDepth = 12;
    const Outline gable{{-9, 0}, {9, 0}, {9, 7.5f}, {6, 12}, {0, 14.5f}, {-6, 12}, {-9, 7.5f}};
    // Only the right half of the roof is outlined; the mirroring in the return adds the left. It
    // is 1.6 deeper than the walls, so the eaves overhang by 0.8 at each end.
    const Shape roof =
        Extrude({{0, 14.4f}, {6, 11.9f}, {9.5f, 6.6f}, {10.3f, 7.1f}, {6.6f, 12.7f}, {0, 15.4f}},
                kDepth + 1.6f, kNavy);
    // Lowered by half its height so that it tilts about its own middle. The first mirroring makes
    // it a cross centred on one door leaf at x = 2, and the second, below, gives the other leaf
    // its cross.
    const Shape brace =
        Block({0.45f, 7.4f, 0.2f}, kWhite).Up(-3.7f).Turned(0, 0, 28).MirroredX().At(2, 3.5f, -0.3f);
    // Everything here is centred on the wall's face, so thickness decides what shows in front: the
    // 0.3 thick leaves stand out by 0.15, the 0.4 loft frame by 0.2 and its 0.5 opening by 0.25.
    // Parts of equal thickness that overlap would flicker.
    const Shape doors =
        Block({8, 7, 0.3f}, Darker(kBarnRed, 0.25f)) + brace.MirroredX() +
        Block({0.5f, 7, 0.7f}, kWhite).Repeated(3, {4, 0, 0}) + Block({9, 0.6f, 0.8f}, kWhite).Up(7) +
        Block({3.8f, 3.4f, 0.4f}, kWhite).Up(8.8f) + Block({3, 2.6f, 0.5f}, kSoil).Up(9.2f) +
        Box({2.6f, 1.2f, 1.4f}, kHay, 0.3f).Up(9.2f) +
        Block({0.7f, 7.5f, 0.5f}, kWhite).At(8.7f, 0, 0).MirroredX() +
        Block({0.12f, 8, 0.1f}, Darker(kBarnRed, 0.2f)).Repeated(3, {1.2f, 0, 0}).At(6.4f, 0, 0).MirroredX();
    return Extrude(gable, kDepth, kBarnRed).Solid() + roof.MirroredX() + doors.At(0, 0, -kDepth / 2);
}

Shape Windmill() {
    // One arm, standing on the hub, with its lattice to one side. The lattice has no thickness, so
    // it is made two-sided to be seen from behind as well.
    const Shape sail = Block({0.35f, 6.6f, 0.3f}, kBark) +
                       Checker({1.9f, 5}, 2, 4, {kPanel, kDanger}).Upright().TwoSided().At(1.1f, 4, 0);
    Shape sails = Sphere(0.7f, kCoin, 7);
    // The arms stand at 35, 125, 215 and 305 degrees. The hub's place at z = -3.6 keeps them in
    // front of the tapering tower, which is about 3.2 in radius at the height of the lowest tips.
    for (int i = 0; i < 4; ++i) sails += sail.Turned(0, 0, 35 + 90.0f * i);
    return Cone(3.8f, 11, kPanel, 8, 2.4f).Faceted().Solid() + Cylinder(4, 1.2f, kStone, 8) +
           Cone(3.1f, 3.4f, kTeal, 8).Faceted().Up(11) + Block({2, 4, 1}, kBark).At(0, 0, -3.5f) +
           sails.At(0, 10.4f, -3.6f);
}

Shape Silo() {
    // The bands are 0.08 wider in radius than the wall, so that they show, and sit at heights 2.8,
    // 6 and 9.2.
    return Cylinder(3.2f, 12, kSteel, 12).Solid() + Dome(3.4f, kDanger, 12).Up(12) +
           Cylinder(3.28f, 0.4f, kStone, 12).Repeated(3, {0, 3.2f, 0}).Up(6);
}

Shape HayBale() {
    // The straps are 0.04 taller and deeper than the bale, just enough to lie on its surface.
    return (Box({3.6f, 2, 2.2f}, kHay, 0.35f) + Block({0.2f, 2.04f, 2.24f}, kBark).At(0.9f, 0, 0).MirroredX())
        .Solid();
}

// Takes one eye's place and mirrors it across x = 0, so call it before the head is moved or
// turned.
Shape Eyes(Vec3 right) {
    return Sphere(0.16f, kInk, 4).At(right).MirroredX();
}

Shape Cow() {
    const Shape head = Box({1.9f, 1.9f, 1.8f}, kWhite, 0.45f) +
                       Box({2, 1, 1}, kBlossom, 0.35f).At(0, -0.1f, -0.9f) + Eyes({0.5f, 1.3f, -0.9f}) +
                       (Cone(0.22f, 0.8f, kSand, 5).At(0.6f, 1.8f, 0) +
                        Block({0.8f, 0.45f, 0.2f}, kRubber).At(1.25f, 1.2f, 0))
                           .MirroredX();
    const Shape patches = Box({1.6f, 1.7f, 1.7f}, kRubber, 0.5f).At(0.75f, 2.45f, 0.9f) +
                          Box({1.5f, 1.9f, 1.4f}, kRubber, 0.5f).At(-0.8f, 2.25f, -0.7f);
    return (Box({3, 2.7f, 5}, kWhite, 0.7f).Up(1.4f) + patches + head.At(0, 3, -2.9f) +
            (Block({0.7f, 1.8f, 0.7f}, kWhite) + Block({0.78f, 0.4f, 0.78f}, kRubber))
                .At(0.9f, 0, 1.6f)
                .Corners() +
            Sphere(0.35f, kCoin, 5).At(0, 2.4f, -2.8f))
        .Solid();
}

Shape Pig() {
    const Color dark = Darker(kBlossom, 0.15f);
    return (Sphere(1.3f, kBlossom).Scaled(1, 0.95f, 1.3f).Up(1.6f) +
            Rod({0, 1.6f, -1.4f}, {0, 1.6f, -2}, 0.48f, dark, 8) + Eyes({0.5f, 2.15f, -1.35f}) +
            Cone(0.4f, 0.7f, dark, 4).At(0.7f, 2.45f, -0.7f).MirroredX() +
            Block({0.5f, 0.9f, 0.5f}, dark).At(0.6f, 0, 0.8f).Corners())
        .Solid();
}

Shape Hen() {
    // Unlike the cow and the pig, a hen is not marked solid.
    return Sphere(0.7f, kWhite, 7).Up(0.9f) + Sphere(0.42f, kWhite, 6).At(0, 1.65f, -0.45f) +
           Block({0.14f, 0.35f, 0.45f}, kDanger).At(0, 1.98f, -0.45f) +
           Cone(0.16f, 0.4f, kOrange, 4).Upright().At(0, 1.6f, -0.8f) +
           Cone(0.4f, 0.9f, kSand, 4).Turned(40, 0, 0).At(0, 1.1f, 0.4f) +
           Block({0.1f, 0.4f, 0.1f}, kOrange).At(0.22f, 0, 0).MirroredX();
}

Shape Sunflower() {
    const Shape head = Decal(Star(1.1f, 0.7f, 9), kCoin) + Disc(0.5f, kSoil, 8).Up(0.04f);
    // The head is made lying flat, face up, and then tipped 50 degrees toward the front.
    return Rod({}, {0, 3.6f, 0}, 0.11f, kDeepLeaf, 3) + Decal(Star(1, 0.3f, 3), kLeaf).Up(1.6f) +
           head.Turned(-50, 0, 0).Glowing().At(0, 3.7f, -0.15f);
}

// Rows that run away from the camera.
Shape Field(const Shape& plant, int rows, int plants) {
    constexpr float kSpacing = 2.7f;
    // Rows are counted along x and plants along z until the final turn lays the rows along the
    // view. Two rows of five plants cover 5.4 by 13.5, and the soil adds a margin of 0.6 in all.
    // With 2 * rows + 1 stripes, both edges have the first colour and each row grows on a stripe
    // of the second.
    const Vec2 size = Vec2{rows, plants} * kSpacing;
    return (Stripes(size + 0.6f, 2 * rows + 1, {Rgb(0xA9744C), Rgb(0x8A5A3C)}).Up(4 * kLayer) +
            plant.Repeated(plants, {0, 0, kSpacing}).Repeated(rows, {kSpacing, 0, 0}))
        .Turned(kToCamera);
}

}  // namespace

void AddFarm(Scenery& scenery) {
    constexpr Color kDirt = Rgb(0xE8BE84);
    const Shape pumpkin =
        Sphere(0.95f, kOrange, 8).Gored(8, {kOrange, Darker(kOrange, 0.12f)}).Scaled(1, 0.75f, 1).Up(0.6f) +
        Cone(0.2f, 0.6f, kDeepLeaf, 3).Up(1.2f);
    const Shape cabbage =
        Dome(0.75f, Lighter(kLeaf, 0.35f), 6).Up(0.1f) + Decal(Star(1.2f, 0.8f), kDeepLeaf).Up(0.15f);
    scenery +=
        Footpath({{160.2f, 0, 67}, {165, 0, 67}, {170, 0, 67}}, 9, kDirt) +
        Footpath({{165.5f, 0, 73}, {167, 0, 81}, {180, 0, 84}, {197, 0, 82}}, 4.6f, kDirt).Up(kLayer / 2);
    scenery += Field(pumpkin, 2, 5).At(170, 0, 54.6f) + Field(cabbage, 2, 5).At(185.5f, 0, 54.6f) +
               Field(cabbage, 3, 5).At(170, 0, 93) + Field(pumpkin, 3, 4).At(184.5f, 0, 93) +
               Field(Sunflower(), 2, 9).At(176, 0, 104.5f);
    scenery += Barn().Turned(kToCamera).At(204, 0, 80) + Windmill().Turned(kToCamera).At(205, 0, 62) +
               Silo().At(206, 0, 94);
    // Two bales side by side, 0.1 apart, with a third resting on them at a bale's height of 2.
    scenery += (HayBale().Repeated(2, {3.7f, 0, 0}) + HayBale().Up(2)).Turned(80).At(196, 0, 72.5f) +
               HayBale().Turned(20).At(163.6f, 0, 85) + Barrel().At(196, 0, 88.5f) +
               HayBale().Turned(90).At(204, 0, 52.1f);
    scenery += Cow().Turned(60).At(195, 0, 64.5f) + Cow().Turned(120).At(196, 0, 96);
    scenery += Disc(5, Rgb(0xA9744C), 11).At(199, kLayer, 104) + Pig().Turned(50).At(197, 0, 103) +
               Pig().Scaled(0.7f).Turned(130).At(201.5f, 0, 105.5f) + Pig().Turned(100).At(196.5f, 0, 57.5f);
    int seed = 0;
    for (Vec2 place : {Vec2{168, 61}, {169, 76}, {192, 79}, {193.5f, 85}, {177, 86.5f}})
        scenery += Hen().Turned(40 + 35.0f * seed++).At(place.x, 0, place.y);
    scenery += Signpost("FARM", kDeepLeaf).Turned(kToCamera).At(158.6f, 0, 57);
}

}  // namespace brawn::art
