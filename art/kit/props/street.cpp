/*
 * Makes fences, signs and street furniture, mostly standing on y 0. Fences run along x, centred on
 * the origin, and take only a length, so `Between` can stretch any of them from one point to
 * another. They divide the length into whole bays, which lets posts land on both ends. Solidity is
 * set on the finished shape, with an explicit box where the visible outline would block too much
 * or too little.
 */
#include "art/kit/props/street.h"

namespace brawn::art {
namespace {

// Far taller than the fences themselves, which are under 5 high, so that they can't be jumped
// over.
constexpr float kBarrierHeight = 10;

// Posts at both ends of a length, about `spacing` apart.
Shape Posts(const Shape& post, float length, float spacing) {
    // A length of 20 with a spacing of 8 rounds to 3 bays, so 4 posts stand 6.67 apart. There is
    // at least one bay, which keeps the division valid.
    const int bays = std::max(1, int(std::round(length / spacing)));
    return post.Repeated(bays + 1, {length / bays, 0, 0});
}

}  // namespace

// `make` receives the distance and must return a shape along x, centred on the origin. From (0, 0,
// 0) to (0, 0, 10) the turn is -90 degrees, which swings +x to +z, and the middle is at z 5. It
// turns about the vertical only, so both points should have the same height.
Shape Between(Vec3 from, Vec3 to, const std::function<Shape(float)>& make) {
    const Vec3 along = to - from;
    return make(glm::length(along))
        .Turned(glm::degrees(std::atan2(-along.z, along.x)))
        .At((from + to) / 2.0f);
}

Shape PicketFence(float length) {
    const int bays = std::max(1, int(std::round(length / 8)));
    const float width = length / bays;
    const Shape picket =
        Extrude({{-0.45f, 0.2f}, {0.45f, 0.2f}, {0.45f, 2.8f}, {0, 3.4f}, {-0.45f, 2.8f}}, 0.25f, kWhite);
    // One picket fewer than would fit leaves room for the posts: a bay of 8 holds 5 whole steps
    // and gets 4 pickets.
    const Shape bay = picket.Repeated(std::max(1, int(width / 1.35f) - 1), {1.35f, 0, 0}) +
                      Block({width, 0.4f, 0.2f}, kSand).Repeated(2, {0, 1.4f, 0}).At(0, 1.4f, 0.22f);
    const Shape post =
        Block({0.9f, 3.6f, 0.9f}, kPanel) + Cone(0.9f, 0.7f, kPlayer, 4).Turned(45).Faceted().Up(3.6f);
    // `Posts` gets the same spacing of 8 that divided the bays above. The two must agree, or the
    // posts miss the seams.
    return (bay.Repeated(bays, {width, 0, 0}) + Posts(post, length, 8)).Solid({length, kBarrierHeight, 1});
}

Shape RailFence(float length) {
    const Shape rails = Box({length, 0.65f, 0.35f}, kWood, 0.1f).Repeated(2, {0, 1.3f, 0}).Up(1.6f);
    return (rails + Posts(Box({0.85f, 3.5f, 0.85f}, kBark, 0.2f), length, 5.5f))
        .Solid({length, kBarrierHeight, 1});
}

Shape BrickWall(float length) {
    Shape wall = Block({length, 2.4f, 1.2f}, kBrick) + Box({length, 0.5f, 1.7f}, kPanel).Up(2.4f);
    for (int i = 0; i < int(length / 1.7f) - 1; ++i) {
        const Shape brick =
            Rect({1.2f, 0.5f}, i % 2 ? Lighter(kBrick, 0.25f) : Darker(kBrick, 0.15f)).Upright();
        // The row cycles through 0, 2, 1 and scatters the bricks over three heights. They lie 0.02
        // outside the wall's face, on both sides.
        wall += brick.At((i + 1) * 1.7f - length / 2, 0.5f + 0.7f * (i * 2 % 3), -0.62f).MirroredZ();
    }
    wall += Posts(Box({1.9f, 3.4f, 1.9f}, Darker(kBrick, 0.1f)) + Box({2.3f, 0.5f, 2.3f}, kPanel).Up(3.4f),
                  length, 12);
    return wall.Solid({length, kBarrierHeight, 1.9f});
}

Shape StreetLamp(Color color) {
    const Shape post = Lathe(
        {{0, 0}, {0.8f, 0}, {0.7f, 0.5f}, {0.45f, 1.8f}, {0.26f, 2.2f}, {0.22f, 9.4f}, {0.7f, 10}, {0, 10}},
        color, 8);
    const Shape lantern = Cone(0.6f, 1.5f, kCoin, 6, 0.95f).Gradient(kCoin, Rgb(0xFFF8C8)).Glowing().Up(10) +
                          Cone(1.3f, 0.9f, color, 6, 0.15f).Faceted().Up(11.5f) +
                          Sphere(0.28f, kCoin, 5).Up(12.55f);
    // The box follows the pole, so the wider lantern overhead blocks nobody.
    return (post + lantern + Cylinder(0.42f, 0.3f, kCoin, 8).Up(2.1f)).Solid({1.2f, 10, 1.2f});
}

Shape ParkBench(Color slats) {
    const Shape slat = Box({7, 0.3f, 0.72f}, slats, 0.1f);
    const Shape frame =
        Tube({{0, 0, -1.1f}, {0, 2.5f, -1.1f}, {0, 2.8f, -0.7f}, {0, 2.8f, 1.3f}}, 0.2f, kNavy, 5) +
        Rod({0, 0, 1.1f}, {0, 4.1f, 1.6f}, 0.2f, kNavy, 5);
    return (slat.Repeated(3, {0, 0, 0.84f}).Up(1.6f) +
            slat.Repeated(2, {0, 0, 0.9f}).Turned(-80, 0, 0).At(0, 3.3f, 1.3f) +
            frame.At(3.1f, 0, 0).MirroredX())
        .Solid();
}

Shape Bin(Color color) {
    // The dark disc just above the rim passes for the opening; there is no inside.
    return (Cone(0.95f, 2.6f, color, 12, 1.2f).Gored(12, {color, Darker(color, 0.12f)}) +
            Torus(1.1f, 0.24f, kPanel, 12, 4).Up(2.65f) + Disc(1, kInk, 12).Up(2.62f))
        .Solid();
}

Shape Hydrant() {
    return (Cylinder(0.85f, 0.3f, Darker(kDanger, 0.2f), 8) + Cylinder(0.6f, 2, kDanger, 8) +
            Cylinder(0.8f, 0.25f, kPanel, 8).Up(1.9f) + Dome(0.62f, kDanger, 8).Up(2.15f) +
            Cylinder(0.18f, 0.3f, kCoin, 5).Up(2.7f) + Rod({-1, 1.3f, 0}, {1, 1.3f, 0}, 0.28f, kCoin) +
            Rod({0, 1.2f, 0}, {0, 1.2f, -0.9f}, 0.36f, kPanel))
        .Solid();
}

Shape Bunting(Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const Path rope = Sag(from, to, length * 0.06f, std::max(3, int(length / 1.5f)));
    Shape flags;
    // Leaves the first and last stretch of rope bare. Each flag covers 88% of its stretch, which
    // leaves a gap before the next.
    for (int i = 1; i + 2 < int(rope.size()); ++i) {
        const Vec3 a = rope[i], b = Lerp(a, rope[i + 1], 0.88f), normal = Normalized(glm::cross(b - a, kUp));
        const Color color = Cycle(kBrights, i);
        // A single triangle with its tip pushed slightly sideways. It has no thickness, hence
        // `TwoSided` below.
        flags += {{{a, normal, color},
                   {b, normal, color},
                   {(a + b) / 2.0f - kUp * 1.4f + normal * 0.2f, normal, color}},
                  {0, 1, 2}};
    }
    return Tube(rope, 0.06f, kPanel, 3) + flags.TwoSided().Glowing();
}

Shape Signboard(std::string_view text, float letterHeight, Color board, Color letters) {
    const Shape words = Lettering(text, letterHeight, letters);
    // The board is measured from the finished lettering, so any text fits. Letters 2 high get a
    // board 3.3 high and 2.2 wider than the words.
    const Vec2 size{words.Extent().Size().x + letterHeight * 1.1f, letterHeight * 1.65f};
    return Extrude(RoundedRect(size + 0.6f, 0.9f), 0.5f, kPanel) +
           Decal(RoundedRect(size, 0.6f), board).Upright().At(0, 0, -0.28f) +
           words.Painted(Darker(board, 0.5f)).At(0, -0.08f * letterHeight, -0.31f) +
           words.Glowing().At(0, 0, -0.35f);
}

Shape Signpost(std::string_view text, Color board) {
    const Shape sign = Signboard(text, 1.3f, board);
    // The posts follow the sign's own width, 1 in from each edge, so a longer text moves them
    // apart.
    return (sign.Up(4.4f) +
            Box({0.5f, 5, 0.5f}, kBark, 0.1f).At(sign.Extent().max.x - 1, 0, 0.45f).MirroredX())
        .Solid();
}

Shape Parasol(Color color) {
    const Shape canopy =
        Lathe({{4.8f, -0.5f}, {4.7f, 0}, {2.8f, 1.2f}, {0, 1.9f}}, color, 12).Gored(12, {color, kWhite});
    // Only the pole is solid, so people can stand in the shade.
    return (Cylinder(0.16f, 9.8f, kPanel, 5) + canopy.TwoSided().Up(8) + Sphere(0.3f, color, 5).Up(10))
        .Solid({0.8f, 8, 0.8f});
}

Shape Crate(float size) {
    const Color batten = Lighter(kWood, 0.25f);
    // One face of a crate of size 1. It has a batten at just one of its corners; the four turns of
    // `Ring` supply the rest.
    const Shape side = Block({0.16f, 0.96f, 0.16f}, batten).At(0.43f, 0, -0.43f) +
                       Block({0.7f, 0.15f, 0.14f}, batten).At(0, 0.81f, -0.43f) +
                       Block({0.7f, 0.15f, 0.14f}, batten).At(0, 0, -0.43f) +
                       Block({0.14f, 1, 0.05f}, kWood).Up(-0.5f).Turned(0, 0, 45).At(0, 0.48f, -0.46f);
    return (Block({0.88f, 0.9f, 0.88f}, Darker(kWood, 0.16f)) + side.Ring(4)).Scaled(size).Solid();
}

Shape Barrel(Color color) {
    const Shape staves = Lathe(
        {{0, 0}, {1.15f, 0}, {1.45f, 1.1f}, {1.45f, 2.3f}, {1.15f, 3.4f}, {1, 3.4f}, {1, 3.2f}}, color, 12);
    // The lid lies 0.2 below the rim and is slightly wider than the opening, which leaves no crack
    // round it.
    return (staves.Gored(12, {color, Darker(color, 0.1f)}) + Disc(1.02f, Lighter(color, 0.2f), 12).Up(3.2f) +
            Lathe({{1.42f, 0}, {1.52f, 0.35f}, {1.4f, 0.38f}}, kIron, 12).Up(0.75f) +
            Lathe({{1.52f, 0}, {1.42f, 0.35f}, {1.3f, 0.38f}}, kIron, 12).Up(2.3f))
        .Solid();
}

Shape Car(Color color) {
    const Shape wheel = (Cylinder(1.3f, 0.9f, kRubber, 10, 0.25f) + Disc(0.65f, kSteel, 8).Up(0.93f)).Flat();
    const Shape cabin = Extrude({{-4.6f, 0}, {3.2f, 0}, {1.8f, 2.1f}, {-3.9f, 2.1f}}, 5, kGlass, 0.3f) +
                        Box({6.4f, 0.6f, 5.3f}, kWhite, 0.27f).At(-1.05f, 2, 0) +
                        Block({0.5f, 2.1f, 5.1f}, color).At(-1, 0, 0);
    // The car points toward +x: the bumper is mirrored to both ends, but the lamps only from side
    // to side. The wheels' centres are one radius up, so they touch the ground, and the cabin
    // sinks 0.1 into the body to hide the seam.
    return (Box({12.4f, 2.8f, 5.8f}, color, 0.8f).Up(1) + cabin.Up(3.7f) +
            wheel.At(3.7f, 1.3f, 2.2f).Corners() +
            Box({0.9f, 0.7f, 5.6f}, kSteel, 0.25f).At(6.1f, 1, 0).MirroredX() +
            Sphere(0.55f, kSand, 6).Glowing().At(6, 2.7f, 1.8f).MirroredZ())
        .Solid();
}

}  // namespace brawn::art
