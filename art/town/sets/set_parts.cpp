/*
 * Turns sets that are modelled facing -z into town coordinates, and builds the small pieces that
 * the set files share. A set is composed about its own origin, sized with FloorSize, and then
 * passed to Placed or PlacedBelow, which turn it before moving it. The pieces hold no state and
 * return new shapes, so they can be combined in any order before placing.
 */
#include "art/town/sets/set_parts.h"

namespace brawn::art::sets {

// The turn must come first, or it would swing the set round the town's origin. It sends a set's z
// to the town's +x and its x to the town's -z, so a stool at (2, 0, 3) lands at +3 in x and -2 in
// z from `place`.
Shape Placed(const Shape& set, Vec3 place) {
    return set.Turned(kToCamera).At(place);
}

Shape Placed(const Shape& set, const town::Plot& plot) {
    return Placed(set, town::Within(plot, 0));
}

Shape PlacedBelow(const Shape& set, Vec3 place) {
    return Placed(set, {place.x, 0, place.z});
}

// The sides swap because of the quarter turn: a plot of 20 by 30 gives a floor 29.4 across and
// 19.4 ahead.
Vec2 FloorSize(const town::Plot& plot) {
    return Vec2{plot.size.y, plot.size.x} - 0.6f;
}

// Adds back the 0.6 that FloorSize took off, so the kerb's outline has the plot's full size.
Shape Kerb(Vec2 size, Color color) {
    return Border(RoundedRect(size + 0.6f, 0.6f), 0.8f, color).Up(4 * kLayer);
}

Shape NameWall(std::string_view name, float width, Color color, float letterHeight, float nameShift) {
    constexpr float kHeight = 5;
    const Shape pier =
        Box({1.1f, kHeight + 0.7f, 1.3f}, kPanel, 0.2f) + Sphere(0.5f, kCoin, 6).Up(kHeight + 1.1f);
    const Shape words = Lettering(name, letterHeight, kWhite).At(nameShift, 0, 0);
    // The stripe count is odd, 15 for a width of 15 and 17 for 16, so both ends are gold. The dark
    // copy of the name, 0.15 lower and just behind the lit one, serves as its shadow.
    return (Block({width, kHeight, 0.8f}, color) + Block({width, 1.1f, 0.95f}, Darker(color, 0.3f)) +
            Box({width, 0.45f, 1.1f}, kPanel).Up(kHeight - 0.1f) + pier.At(width / 2, 0, 0).MirroredX() +
            Stripes({width, 0.5f}, 2 * int(width / 2) + 1, {kCoin, kPanel}).Upright().At(0, 1.6f, -0.43f) +
            words.Painted(Darker(color, 0.5f)).At(0, 3.35f, -0.43f) + words.Glowing().At(0, 3.5f, -0.48f))
        .Solid();
}

Shape HighSign(std::string_view name, float height, Color color, float letterHeight) {
    const Shape board = Signboard(name, letterHeight, color);
    const Shape pole = Cylinder(0.25f, height, kNavy, 6).Solid();
    // The poles are placed from the board's measured edge, so they follow the length of the name.
    return board.Up(height) + pole.At(board.Extent().max.x - 0.7f, 0, 0.5f).MirroredX();
}

Shape Flag(Color color, float height) {
    const Shape cloth = Extrude({{0, 0}, {2.6f, -0.9f}, {0, -1.9f}}, 0.1f, color);
    return Cylinder(0.16f, height, kPanel, 5).Solid() + Cone(0.6f, 0.5f, kIron, 6, 0.3f) +
           Sphere(0.32f, kCoin, 5).Up(height) + cloth.Up(height - 0.4f);
}

Shape PottedBush(int seed, Color pot) {
    return Cone(0.85f, 1.5f, pot, 8, 1.2f).Solid() + Blob(1.4f, kLeaf, seed, 7).Up(2.4f);
}

Shape Roundel(float radius, Color color, int sides) {
    return Disc(radius, color, sides).Upright();
}

Shape Speaker(Color trim) {
    const Shape cone = Roundel(1, trim, 10) + Roundel(0.75f, kInk, 10).At(0, 0, -0.03f) +
                       Roundel(0.3f, kSteel, 6).At(0, 0, -0.06f);
    return (Box({2.7f, 4.6f, 2.2f}, kIron, 0.25f) + cone.At(0, 1.45f, -1.12f) +
            cone.Scaled(0.65f).At(0, 3.5f, -1.12f))
        .Solid();
}

Shape Stool(Color seat) {
    return (Rod({0, 0, 0.9f}, {0, 2, 0.45f}, 0.13f, kSteel, 4).Ring(3) +
            Cylinder(1, 0.5f, seat, 8, 0.16f).Up(1.9f))
        .Solid();
}

// `count` must be at least 2, as the step divides by count - 1. Repeated spreads the row about its
// middle, so moving it to the midpoint puts the end bulbs exactly on `from` and `to`.
Shape Bulbs(Vec3 from, Vec3 to, int count) {
    return Sphere(0.24f, Rgb(0xFFF3A6), 4)
        .Glowing()
        .Shadowless()
        .Repeated(count, (to - from) / float(count - 1))
        .At((from + to) / 2.0f);
}

}  // namespace brawn::art::sets
