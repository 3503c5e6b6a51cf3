// What stands in for the opponent on a slap bonus level. Each model is a "Body", which holds the intact
// "Full" and its pieces in the order in which they come off, on a "Stand" at the opponent's place.

#include "art/kit/recipe.h"
#include "art/kit/shapes.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

using namespace palette;

/// Where the body sits: its middle is then as high as a cheek.
constexpr Vec3 kSeat{2.5f, 4.9f, 0};
/// Half toward the player and half toward the camera.
constexpr float kYaw = 35;
constexpr Color kSteel = Rgb(0xB9C2DC);

// `full` and `pieces` share one frame, with y 0 on the platter of the "Body" node and the face
// toward -z. Build turns both by the same angle, so the pieces cover the place of the whole.
struct Prop {
    Shape full;
    std::vector<Shape> pieces;
};

Shape Eyes(float apart, bool dizzy) {
    const Shape stroke = Capsule({-0.15f, -0.15f, 0}, {0.15f, 0.15f, 0}, 0.055f, kInk, 5);
    // For a dizzy eye, the slanted stroke is mirrored at the origin to make a cross, and only then
    // moved forward. The final MirroredX() copies the finished eye to the other side.
    const Shape pupil = dizzy ? stroke.MirroredX().At(0, 0, -0.27f) : Sphere(0.15f, kInk, 8).At(0, 0, -0.21f);
    return (Sphere(0.31f, kWhite) + pupil).At(apart, 0, 0).MirroredX();
}

/// Smug, or else seeing stars with its tongue out. It lies about the plane z 0.
Shape Face(bool dizzy) {
    if (dizzy) {
        return Eyes(0.36f, true) + Sphere(0.26f, kInk, 8).Scaled(1.2f, 0.9f, 0.6f).Up(-0.6f) +
               Capsule({0.05f, -0.65f, -0.15f}, {0.15f, -0.95f, -0.22f}, 0.14f, kPink);
    }
    const Shape brow = Capsule({0.14f, 0.28f, -0.2f}, {0.62f, 0.48f, -0.1f}, 0.075f, kInk, 5);
    const Path grin = Spline({{-0.4f, -0.5f, -0.02f}, {0.05f, -0.64f, -0.1f}, {0.48f, -0.4f, -0.02f}});
    // Eyes and brows are mirrored, but the grin is not: its right corner is higher, which makes it
    // lopsided.
    return Eyes(0.36f, false) + brow.MirroredX() + Tube(grin, 0.065f, kInk, 5);
}

/// The pieces together make the whole, and the last of them keeps the face.
Prop Assemble(std::vector<Shape> pieces, Vec3 face) {
    // The whole is summed up before the dizzy face goes onto the last piece, or it would wear both
    // faces. There has to be at least one piece, as back() needs one.
    Shape full = Face(false).At(face);
    for (const Shape& piece : pieces) full += piece;
    pieces.back() += Face(true).At(face);
    return {full, std::move(pieces)};
}

Prop Brick() {
    const Color clays[]{Rgb(0xE2583E), Rgb(0xF07A4A), Rgb(0xC9452F)};
    std::vector<Shape> bricks;
    const auto lay = [&](float x, int course, float width) {
        const Shape brick =
            Box({width - 0.08f, 0.6f, 1.3f}, Cycle(clays, int(bricks.size())), 0.09f).Up(0.06f);
        bricks.push_back((brick + Block({width - 0.1f, 0.1f, 1.15f}, kPanel)).At(x, 0.66f * course, 0));
    };
    // From the top course down, since pieces come off in the order in which they are laid here.
    for (int course = 3; course >= 0; --course) {
        // The joint shifts from side to side so that the courses interlock. On odd courses the
        // left brick spans -1.2 to 0.35 and the right one 0.35 to 1.2; even ones are the reverse.
        // The row is 2.4 wide either way.
        const float joint = course % 2 ? 0.35f : -0.35f;
        lay((joint - 1.2f) / 2, course, 1.2f + joint);
        lay((joint + 1.2f) / 2, course, 1.2f - joint);
    }
    // `bricks` is handed over as a copy on purpose: the next statement still needs its last brick
    // without a face.
    Prop wall = Assemble(bricks, {0, 1.6f, -0.68f});
    // The face slides down to what will be left standing.
    wall.pieces.back() = bricks.back() + Face(true).At(0, 0.95f, -0.72f);
    return wall;
}

Prop WaterMelon() {
    constexpr float kRadius = 1.3f;
    const Color dark = Rgb(0x1E8A45), light = Rgb(0x7FDB5A);
    const Shape ball = Sphere(kRadius, dark, 16);
    // Assemble does not fit here, because the whole is a smooth striped ball and not the sum of
    // its cut pieces.
    Prop melon{ball.Gored(16, {dark, light}).Up(kRadius) + Face(false).At(0, 1.6f, -1.22f) +
                   Tube(Spline({{0, 2.5f, 0}, {0.1f, 2.95f, 0}, {0.45f, 3, 0}}), 0.1f, Rgb(0x7A4A2A)),
               {}};
    // This is the order of falling: the upper four first, then the lower back pair, and the lower
    // front last, where the face ends up.
    const Vec3 corners[]{{-1, 1, -1}, {1, 1, -1}, {-1, 1, 1},   {1, 1, 1},
                         {-1, -1, 1}, {1, -1, 1}, {-1, -1, -1}, {1, -1, -1}};
    for (const Vec3 corner : corners) {
        // Folding the other seven eighths flat makes the cut faces.
        const auto fold = [](Vec3 p) { return glm::max(p, p * 0.02f); };
        // Red where the point is inside the rind or on a folded face, whose points are slightly
        // negative. The rest gets stripes of 22.5 degrees, as wide as those of the whole ball: at
        // 30 degrees the index is 1, so dark.
        const auto flesh = [&](Vec3 p) {
            if (glm::length(p) < 0.9f * kRadius || std::min({p.x, p.y, p.z}) < 0) return kDanger;
            return int(std::atan2(p.x, p.z) / glm::radians(22.5f)) % 2 ? dark : light;
        };
        // Every chunk is made in the corner where x, y and z are positive, with coordinates below
        // zero shrunk to 2 percent. The signs in `corner` then flip it into its own eighth.
        Shape chunk = ball.Warped(fold).Faceted().PaintedFaces(flesh);
        const Shape seed = Sphere(0.09f, kInk, 5);
        for (const Vec2 at : {Vec2{0.3f, 0.75f}, Vec2{0.72f, 0.35f}}) {
            // One position is used on all three cut faces, so the two give six seeds to a chunk.
            chunk += seed.At(at.x, at.y, 0) + seed.At(0, at.x, at.y) + seed.At(at.x, 0, at.y);
        }
        melon.pieces.push_back(chunk.Scaled(corner.x, corner.y, corner.z).Up(kRadius));
    }
    melon.pieces.back() += Face(true).At(0, 1.15f, -1.22f);
    return melon;
}

/// Stands on its tail, and is filleted down to the bone.
Prop Fish() {
    const Color scales[]{kPlayer, Rgb(0x2A8FE8)};
    const Shape fin = Extrude({{0, 0}, {0.9f, -0.6f}, {0.75f, 0.3f}, {0, 0.45f}}, 0.14f, kOrange, 0.04f);
    std::vector<Shape> pieces{fin.At(0.75f, 1.5f, 0), fin.At(0.75f, 1.5f, 0).Scaled(-1, 1, 1)};
    // Five radii for four steaks: each runs from girths[i] to girths[i + 1], so neighbours meet
    // flush. The last is 1, the radius of the head.
    const float girths[]{0.3f, 0.62f, 0.84f, 0.96f, 1};
    Shape bones = Rod({0, 0.4f, 0}, {0, 2.1f, 0}, 0.1f, kWhite);
    for (int i = 0; i < 4; ++i) {
        // The pink disc lies 0.005 above the steak and is a little smaller, so the cut shows flesh
        // within a rim of skin. Four steaks of 0.38 from 0.5 up end at 2.02, where the head
        // begins.
        const Shape steak = Cone(girths[i], 0.38f, Cycle(scales, i), 14, girths[i + 1]) +
                            Disc(girths[i + 1] - 0.08f, Rgb(0xFF9A85), 14).Up(0.385f);
        pieces.push_back(steak.Scaled(1, 1, 0.7f).Up(0.5f + 0.38f * i));
        // The ribs are 0.85 of the steak's radius at their height, so they stay hidden until it
        // has come off.
        bones += Capsule({0, 0.1f, 0}, {girths[i] * 0.85f, 0, 0}, 0.06f, kWhite, 5)
                     .MirroredX()
                     .Up(0.65f + 0.38f * i);
    }
    // After the fins and the steaks, from the tail upward, the skeleton goes with the tail fin,
    // and the head is left as the last piece.
    pieces.push_back(bones + Extrude({{0, 0.75f}, {-0.9f, 0}, {0, 0.2f}, {0.9f, 0}}, 0.2f, kOrange, 0.05f));
    pieces.push_back(
        (Dome(1, kPlayer, 14).Scaled(1, 1.35f, 0.7f) + Disc(1, kPink, 14).Scaled(1, -1, 0.7f)).Up(2.02f) +
        Torus(0.24f, 0.13f, kPink).Up(3.36f));
    return Assemble(std::move(pieces), {0, 2.75f, -0.62f});
}

Prop Pinata() {
    const Color paper[]{kPink, kCoin, Rgb(0x1FC2A8), kVideo, kOrange};
    const auto frilled = [&](Vec2 size, int layers, int first) {
        Shape part;
        for (int i = 0; i < layers; ++i) {
            // Layers are 0.34 tall but 0.28 apart, so they overlap like paper frills. `first`
            // picks the colour of the lowest one.
            part += Box({size.x, 0.34f, size.y}, Cycle(paper, first + i), 0.1f).Up(0.28f * i);
        }
        return part;
    };
    const auto sweet = [&](int i) {
        const Shape wrapper = Cone(0.18f, 0.24f, kWhite, 6).Up(-0.4f).Sideways().MirroredX();
        return (Sphere(0.22f, Cycle(paper, i), 8) + wrapper).Turned(50.0f * i).At(0.1f * i - 0.1f, 1.1f, 0);
    };
    const Shape ear = Cone(0.22f, 0.75f, kCoin, 6).At(-0.5f, 2.75f, 0);
    const Shape legs = frilled({0.4f, 0.36f}, 3, 2).At(0, 0, 0.3f).MirroredZ();
    // The sweets sit inside the body, at a height of 1.1, and come after the hindquarters in the
    // list, so they appear through the open end. The chest and then the head with the face stay to
    // the last.
    std::vector<Shape> pieces{
        ear.At(-0.42f, 0, 0) + ear.At(0.42f, 0, 0),
        Tube(Spline({{1.1f, 1.4f, 0}, {1.55f, 1.6f, 0}, {1.7f, 0.8f, 0}}), 0.12f, kOrange, 6, 0.25f),
        frilled({1.1f, 1.1f}, 3, 0).At(0.65f, 0.75f, 0),
        legs.At(0.85f, 0, 0),
        sweet(3),
        sweet(4),
        sweet(0),
        sweet(1),
        sweet(2),
        frilled({1.1f, 1.1f}, 3, 0).At(-0.4f, 0.75f, 0) + legs.At(-0.6f, 0, 0),
        frilled({1.4f, 1.1f}, 4, 3).At(-0.5f, 1.62f, 0)};
    return Assemble(std::move(pieces), {-0.5f, 2.4f, -0.58f});
}

/// Its pieces are the whole sack, each emptier than the last.
Prop SandBag() {
    const Color burlap = Rgb(0xD9A560);
    const Shape sack = Lathe({{0, 0},
                              {0.95f, 0.05f},
                              {1.25f, 0.6f},
                              {1.2f, 1.5f},
                              {0.85f, 2.15f},
                              {0.3f, 2.5f},
                              {0.6f, 3},
                              {0, 2.85f}},
                             burlap, 14)
                           .Gradient(Darker(burlap, 0.2f), Lighter(burlap, 0.2f)) +
                       Torus(0.36f, 0.12f, kDanger).Up(2.5f);
    // Not built with Assemble: each piece is a complete sack, and their sum would be three sacks
    // in one.
    Prop bag{sack + Face(false).At(0, 1.55f, -1.16f), {}};
    for (int i = 1; i <= 3; ++i) {
        // Heights go 0.81, 0.62 and 0.43. The wrinkles, the lean and the rip grow with `i`, and
        // the rip and the face are placed by the height, so they sink with the sack.
        const float height = 1 - 0.19f * i;
        const Shape rip =
            Extrude(Star(0.2f + 0.08f * i, 0.14f, 6), 0.25f, kSand).At(0, 0.6f * height, -1.25f);
        bag.pieces.push_back(sack.Roughened(0.04f * i, i).Scaled(1, height, 1).Turned(0, 0, -3.0f * i) +
                             rip.Turned(-50) + Face(true).At(0, 1.3f * height + 0.3f, -1.2f));
    }
    return bag;
}

/// A fairground post, with a spring on top.
Shape Stand() {
    // Stacked from the floor: the drums run from 0.9 to 3.6, the cap to 3.8, and the top coil
    // reaches about 4.73. The platter's underside is at kSeat.y - 0.18 = 4.72, so raising the seat
    // calls for a taller spring.
    Shape stand = Cylinder(1.5f, 0.45f, kVideo, 18, 0.12f) + Cone(1.05f, 0.5f, kCoin, 18, 0.5f).Up(0.45f);
    for (int i = 0; i < 6; ++i)
        stand += Cylinder(0.42f, 0.45f, i % 2 ? kWhite : kDanger, 12).Up(0.9f + 0.45f * i);
    stand += Cylinder(0.65f, 0.2f, kCoin, 14, 0.06f).Up(3.6f);
    for (int i = 0; i < 4; ++i)
        stand += Torus(0.4f, 0.09f, kSteel, 12, 5).Turned(0, 0, 8).Up(3.92f + 0.24f * i);
    return stand.At(kSeat.x, 0, 0);
}

Model Build(const Prop& prop) {
    Model model;
    // The platter's top is level with the seat. "Full" and the pieces hang from this node, so they
    // move with it, while the stand is a node apart and stays put.
    const int body = AddNode(model, "Body", Cylinder(1.35f, 0.18f, kCoin, 18, 0.06f).Up(-0.18f), {kSeat});
    AddNode(model, "Full", prop.full.Turned(kYaw), {}, body);
    for (const Shape& each : prop.pieces) {
        // About its own middle, so that it tumbles.
        const Shape piece = each.Turned(kYaw);
        // Taken after the turn, as a turned shape has a different extent. The mesh moves back by
        // its middle and the node forward by as much, so the piece stays where it was but rotates
        // about its own centre. All share the name "Piece", so just their order tells them apart.
        const Vec3 middle = piece.Extent().Center();
        AddNode(model, "Piece", piece.At(-middle), {middle}, body);
    }
    AddNode(model, "Stand", Stand());
    return model;
}

const Recipe kBrick{"models/bonus/Brick.glb", [] { return Build(Brick()); }};
const Recipe kFish{"models/bonus/Fish.glb", [] { return Build(Fish()); }};
const Recipe kPinata{"models/bonus/Pinata.glb", [] { return Build(Pinata()); }};
const Recipe kSandBag{"models/bonus/SandBag.glb", [] { return Build(SandBag()); }};
const Recipe kWaterMelon{"models/bonus/WaterMelon.glb", [] { return Build(WaterMelon()); }};

}  // namespace
}  // namespace brawn::art
