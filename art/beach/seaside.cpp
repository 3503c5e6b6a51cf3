/*
 * Builds beach props by adding up simple solids, from flat towels to a lighthouse. Each function
 * returns a fresh Shape around its own origin with the ground at y 0, and keeps no state, so the
 * caller is free to turn, scale and place it. Fronts such as counters, doors and ladders point to
 * -z. Solid() is applied where a prop should block the way, and often to some parts before the
 * rest are added, so the order of those sums matters. The small helpers at the top serve the
 * castle, the hut and the bar.
 */
#include "art/beach/seaside.h"

#include "art/kit/props/street.h"

namespace brawn::art {
namespace {

constexpr Color kThatch = Rgb(0xF2B84B);
constexpr Color kMouldedSand = Rgb(0xF7C56E);

Shape Pennant(float height, Color color) {
    // The flag's outline hangs down from 0 to -1, so `height` is the top of both pole and flag.
    return Cylinder(0.09f, height, kPanel, 4) +
           Extrude({{0, 0}, {1.6f, -0.5f}, {0, -1}}, 0.06f, color).Up(height);
}

Shape Turret(float radius, float height) {
    return Cone(radius * 1.2f, height, kMouldedSand, 8, radius) +
           Block({radius * 0.6f, 0.45f, 0.3f}, Lighter(kMouldedSand, 0.3f)).Ring(5, radius * 0.8f).Up(height);
}

Shape Cocktail(Color color) {
    return Cone(0.25f, 0.9f, color, 6, 0.42f) + Rod({0, 0.8f, 0}, {0.3f, 1.5f, 0}, 0.05f, kWhite, 3);
}

}  // namespace

Shape Towel(Color color) {
    // Nine stripes, an odd number, so both ends show `color` and not white. Six layers up, the
    // towel clears the other flat things on the sand.
    return Stripes({9, 4.6f}, 9, {color, kWhite}).Turned(90).Up(6 * kLayer);
}

Shape DeckChair(Color color) {
    const Shape cloth = Stripes({2.8f, 3.2f}, 5, {color, kWhite}).TwoSided();
    const Shape frame = Rod({1.5f, 0, -2.4f}, {1.5f, 4, 2.2f}, 0.16f, kWood, 4) +
                        Rod({1.5f, 1.6f, -2.6f}, {1.5f, 0, 2.2f}, 0.16f, kWood, 4) +
                        Rod({1.5f, 0, 2.2f}, {1.5f, 3.3f, 1.4f}, 0.16f, kWood, 4);
    // Seat and backrest are the same flat cloth at two tilts. It is two-sided because both faces
    // can be seen.
    return (frame.MirroredX() + cloth.Turned(10, 0, 0).At(0, 1.3f, -1.1f) +
            cloth.Turned(-59, 0, 0).At(0, 2.5f, 1.3f))
        .Solid();
}

Shape BeachBall() {
    // Twelve segments give two to each of the six gores. The tilt comes after the painting, so the
    // seams tilt too, and the lift by the radius comes last, so the ball still touches the sand.
    return Sphere(1.1f, kWhite, 12)
        .Gored(6, {kDanger, kWhite, kPlayer, kWhite, kCoin, kWhite})
        .Turned(35, 0, 20)
        .Up(1.1f);
}

Shape Surfboard(Color color, Color stripe) {
    // The profile has points at 3.6 and 4.4 for the sake of the stripe: they bound a ring of faces
    // that can be painted whole. The round board is then flattened to a fifth of its depth.
    const Shape board =
        Lathe({{0.75f, 0}, {1.15f, 2.2f}, {1.18f, 3.6f}, {1.15f, 4.4f}, {0.75f, 6.6f}, {0, 8}}, color, 10)
            .PaintedFaces([=](Vec3 p) { return p.y > 3.6f && p.y < 4.4f ? stripe : color; });
    return board.Scaled(1, 1, 0.2f).Solid().Turned(7, 0, 0);
}

Shape SwimRing(Color color) {
    return Torus(1.3f, 0.55f, color, 16).Gored(8, {color, kWhite});
}

Shape Cooler(Color color) {
    return (Box({2.4f, 1.5f, 1.6f}, color) + Box({2.6f, 0.45f, 1.8f}, kWhite).Up(1.45f)).Solid();
}

Shape BucketAndSpade(Color color) {
    return Cone(0.55f, 1.2f, color, 8, 0.8f) + Disc(0.66f, kMouldedSand, 8).Up(1.22f) +
           (Box({0.7f, 0.9f, 0.12f}, kCoin, 0.05f) + Cylinder(0.1f, 2, kCoin, 4))
               .Turned(0, 0, -20)
               .At(1.4f, 0, 0);
}

Shape Sandcastle() {
    const Shape castle = Box({4.6f, 1.5f, 4.6f}, Darker(kMouldedSand, 0.06f)) +
                         Turret(0.85f, 2.4f).At(2.3f, 0, 2.3f).Corners() + Turret(1.3f, 3.8f) +
                         Pennant(6.2f, kDanger) +
                         Extrude(RoundedRect({1.2f, 2.2f}, 0.55f), 0.1f, kSoil).At(0, 0, -2.33f);
    // Just the walls and towers are made solid. The mound of sand and the moat are added
    // afterwards as flat layers, the moat one layer higher.
    return castle.Solid() + Disc(5.6f, kMouldedSand).Up(4 * kLayer) +
           Border(Circle(5.2f), 0.9f, kGlass).Up(5 * kLayer);
}

Shape Starfish(Color color) {
    return (Decal(Star(0.95f, 0.38f), color) + Decal(Star(0.5f, 0.15f), Lighter(color, 0.5f)).Up(kLayer / 2))
        .Up(5 * kLayer);
}

Shape Seashell(Color color) {
    return Dome(0.45f, color, 6).Gradient(Lighter(color, 0.3f), kWhite).Scaled(1, 0.5f, 1.2f).Shadowless();
}

Shape Crab() {
    const Shape side =
        Sphere(0.36f, kDanger, 6).At(1, 0.9f, -0.6f) + Sphere(0.2f, kWhite, 6).At(0.26f, 1.1f, -0.4f) +
        Sphere(0.1f, kInk, 4).At(0.26f, 1.16f, -0.55f) +
        Tube({{0.5f, 0.5f, 0}, {1.1f, 0.55f, 0}, {1.4f, 0, 0}}, 0.09f, kBrick, 3).Repeated(3, {0, 0, 0.35f});
    return Sphere(0.8f, kDanger, 8).Scaled(1, 0.55f, 0.8f).Up(0.55f) + side.MirroredX();
}

Shape RopeFence(float length) {
    // Spans are stretched to fit and never shorter than 6, unless the whole fence is. A length of
    // 20 gives 3 spans of 6.67 and 4 posts, a length of 5 gives one span.
    const int spans = std::max(1, int(length / 6));
    const float step = length / spans;
    // Repeated() centres its copies, so posts at -10, -3.33, 3.33 and 10 meet ropes centred at
    // -6.67, 0 and 6.67. The box reaches 12 up, four times the height of the posts.
    return (Cylinder(0.42f, 3, kBark, 6).Repeated(spans + 1, {step, 0, 0}) +
            Tube(Sag({-step / 2, 2.5f, 0}, {step / 2, 2.5f, 0}, 0.8f, 4), 0.14f, kWhite, 4)
                .Repeated(spans, {step, 0, 0}))
        .Solid({length + 1, 12, 1.5f});
}

Shape VolleyballNet() {
    // The cords hang from 6.4 down to 4, and the two level ones at 4.8 and 5.6 cut that into
    // thirds. The white tapes below sit at 3.9 and 6.3 and cover the ends.
    const Shape mesh = Block({0.07f, 2.4f, 0.07f}, kNavy).Repeated(15, {0.85f, 0, 0}).Up(4) +
                       Block({13, 0.07f, 0.07f}, kNavy).Repeated(2, {0, 0.8f, 0}).Up(5.2f);
    return (Cylinder(0.28f, 7, kDanger, 6).At(6.6f, 0, 0).MirroredX() + mesh.Shadowless() +
            Block({13, 0.3f, 0.1f}, kWhite).Repeated(2, {0, 2.4f, 0}).Up(5.1f))
        .Solid();
}

Shape LifeguardTower() {
    const Shape stilts = Rod({3.2f, 0, 3.2f}, {2.5f, 6, 2.5f}, 0.32f, kWhite).Corners() +
                         Rod({-3, 1, 3}, {2.6f, 5.4f, 2.6f}, 0.16f, kPanel, 4).Ring(4);
    // The rungs climb 1.1 and go in 0.39 each time, which is the slope of the rails, 2.2 in over
    // 6.2 up. Change the rails and the step has to follow.
    const Shape ladder = Rod({1, 0, -6}, {1, 6.2f, -3.8f}, 0.17f, kWood, 4).MirroredX() +
                         Block({2, 0.2f, 0.4f}, kPanel).Repeated(5, {0, 1.1f, 0.39f}).At(0, 3, -4.9f);
    // The red boxes are 0.2 larger than the white block both ways, so they stand out as bands,
    // with white between them.
    const Shape hut = Box({5.4f, 0.9f, 4.8f}, kDanger).Repeated(3, {0, 1.8f, 0}).Up(1.8f) +
                      Block({5.2f, 5, 4.6f}, kWhite) + Box({3.6f, 1.9f, 0.3f}, kGlass).At(0, 2.3f, -2.4f) +
                      Roof({7, 2.2f, 6.6f}, kPlayer).Up(5) + Pennant(10, kCoin);
    return (stilts + ladder).Solid() + Box({7.6f, 0.5f, 7.6f}, kWood).Up(6) + hut.At(0, 6.5f, 0.6f) +
           SwimRing(kOrange).Scaled(0.75f).Upright().At(2.6f, 5.4f, -4.1f);
}

Shape TikiBar() {
    Shape bar = Box({13, 0.5f, 2.8f}, kBark).At(0, 3.3f, -3);
    for (int i = 0; i < 12; ++i)
        bar += Cylinder(0.52f, 3.3f, i % 2 ? kWood : kThatch, 6).At(i - 5.5f, 0, -3.6f);
    bar += Cylinder(0.4f, 9.5f, kBark, 6).At(6, 0, 3).Corners() + Box({12, 8, 0.5f}, kTeal).At(0, 0, 3.2f) +
           Box({10, 0.3f, 1.2f}, kPanel).At(0, 4.6f, 2.5f);
    // Glasses stand on the shelf's upper face, 4.6 + 0.3 = 4.9. Those of the next loop stand on
    // the counter at 3.3 + 0.5 = 3.8.
    for (int i = 0; i < 7; ++i)
        bar += Cocktail(Cycle(kBrights, i)).Scaled(1.3f).At(1.4f * i - 4.2f, 4.9f, 2.4f);
    for (int i = 0; i < 3; ++i) bar += Cocktail(Cycle(kBrights, 5 * i)).At(4.0f * i - 4, 3.8f, -3.4f);
    // Made solid before the roof is added, since the roof reaches far beyond the counter, over the
    // stools and the guests.
    bar = bar.Solid();
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 3 tall but sits just 1.3 above the last, so the cones overlap like thatch.
        // Radii go 9.4, 6.7 and 4, and the tier number varies the roughness.
        bar += Cone(9.4f - 2.7f * tier, 3, kThatch, 16)
                   .Gored(16, {kThatch, Darker(kThatch, 0.1f)})
                   .Roughened(0.2f, tier)
                   .Scaled(1, 1, 0.68f)
                   .Up(9 + 1.3f * tier);
    }
    const Shape stool = Cylinder(0.3f, 2, kBark, 6) + Cylinder(0.95f, 0.5f, kDanger, 10, 0.15f).Up(2);
    return bar + stool.Solid().Repeated(3, {4, 0, 0}).At(0, 0, -6) +
           Signboard("TIKI BAR", 1.2f, kDanger).At(0, 9.4f, -6.6f);
}

Shape TikiTorch() {
    const Shape flame =
        Lathe({{0.3f, 0}, {0.55f, 0.5f}, {0, 1.7f}}, kOrange, 6).Gradient(kCoin, kDanger).Glowing();
    return (Cylinder(0.2f, 5, kBark, 5) + Cone(0.25f, 1.1f, kThatch, 6, 0.6f).Up(4.8f) + flame.Up(5.9f))
        .Solid();
}

Shape RowingBoat(Color color) {
    // Three profiles in one line: up the outside, over the rim, and down the inside to a floor at
    // 0.8. Each starts at the point where the previous one stops, so the hull has no gaps.
    const Shape hull = Lathe({{0.6f, 0}, {0.92f, 0.9f}, {1, 1.7f}}, color, 14) +
                       Lathe({{1, 1.7f}, {1.04f, 2.1f}, {0.88f, 2.1f}}, kWhite, 14) +
                       Lathe({{0.88f, 2.1f}, {0.7f, 0.8f}, {0, 0.8f}}, kWood, 14);
    // Turns the round bowl, about 1 in radius, into a boat. Behind the middle `bow` is 0 and the
    // shape is just stretched. Toward the front it narrows and rises: at z 1 the width factor is
    // 0.55 and the height is 1.3 times as much.
    const Shape pointed = hull.Warped([](Vec3 p) {
        const float bow = std::max(p.z, 0.0f);
        return Vec3{p.x * 2.6f * (1 - 0.45f * bow), p.y * (1 + 0.3f * bow * bow), p.z * 5.6f};
    });
    return pointed.Solid() + Block({4, 0.25f, 1}, kPanel).Repeated(2, {0, 0, 3}).At(0, 1.5f, -0.9f);
}

Shape SailingBoat(Color sail) {
    const Shape sails = Extrude({{0.3f, 0}, {5.5f, 0}, {0.3f, 10}}, 0.1f, sail) +
                        Extrude({{-0.3f, 0}, {-4.5f, 0}, {-0.3f, 8.5f}}, 0.1f, kWhite);
    // The sails are drawn along x, and the quarter turn lays them along the boat, with the white
    // one toward the bow. The rowing boat arrives solid, which Passable() takes back.
    return (RowingBoat(kNavy) + Cylinder(0.18f, 14, kBark, 4) + sails.Glowing().Turned(90).Up(3.4f))
        .Passable()
        .Shadowless();
}

Shape Lighthouse() {
    Shape tower;
    // The top radius of a section is the bottom radius of the next, 3.3 for the first two, so the
    // tower tapers without steps. Five sections of 3.4 end at 17, where the gallery starts.
    for (int i = 0; i < 5; ++i)
        tower += Cone(3.6f - 0.3f * i, 3.4f, i % 2 ? kWhite : kDanger, 10, 3.3f - 0.3f * i).Up(3.4f * i);
    return tower + Cylinder(3, 0.6f, kNavy).Up(17) + Cylinder(1.7f, 2.4f, kCoin).Glowing().Up(17.6f) +
           Cone(2.6f, 2.2f, kDanger).Up(20);
}

}  // namespace brawn::art
