/*
 * Assembles training gear from simple solids, usually modelling one side or end and mirroring it.
 * Plates and dumbbells are built round their own centre, then reused by the barbell, the stack and
 * the rack, which move them into place. The hook positions and radii in the header tie the pieces
 * together, so a bar placed at a hook position rests on the hooks modelled here.
 */
#include "art/kit/props/gym.h"

namespace brawn::art {
namespace {

constexpr Color kPlateColors[]{kDanger, kPlayer, kCoin, kGo};
// Also the step from plate to plate on a bar and in a stack, so neighbours just touch.
constexpr float kPlateThickness = 0.42f;

// Only the post is solid; the cap on top is decoration.
Shape Upright(float height, Color color) {
    return Box({0.65f, height, 0.65f}, color).Solid() +
           Box({0.8f, 0.35f, 0.8f}, kPanel, 0.1f).Up(height - 0.1f);
}

Shape Foot(float length) {
    return Box({0.9f, 0.45f, length}, kIron);
}

// The origin is the centre of the resting bar, not a corner of the hook. The tray's top is at
// -0.35 + 0.2 = -0.15, exactly the radius of the barbell's rod below its axis, and the lip toward
// -z stops the bar from rolling off.
Shape Hook() {
    return Block({0.45f, 0.2f, 0.8f}, kCoin).Up(-0.35f) +
           Block({0.45f, 0.55f, 0.15f}, kCoin).At(0, -0.35f, -0.45f);
}

}  // namespace

// The lathe leaves the middle open, and a disc with the same number of sides closes it on each
// face. The plate is centred on y 0, so whatever lays it down must raise it by half its thickness.
Shape WeightPlate(float radius, Color color) {
    constexpr float kHalf = kPlateThickness / 2;
    constexpr int kSides = 16;
    const float rim = radius * 0.74f;
    const Shape face = Disc(rim, Darker(color, 0.2f), kSides).Turned(90).Up(kHalf - 0.02f) +
                       Disc(radius * 0.26f, kSteel, 8).Up(kHalf);
    return Lathe({{rim, -kHalf + 0.02f},
                  {radius - 0.1f, -kHalf},
                  {radius, 0},
                  {radius - 0.1f, kHalf},
                  {rim, kHalf - 0.02f}},
                 color, kSides) +
           face + face.Scaled(1, -1, 1);
}

Shape Barbell(int plates) {
    Shape end;
    for (int i = 0; i < plates; ++i) {
        // The largest plate goes innermost and sets the height at which the bar lies on the floor.
        // The fourth is centred at 2.9 + 3 * 0.42 = 4.16 and ends at 4.37, just inside the bar's
        // end at 4.5; a fifth would stick out.
        end += WeightPlate(kBarbellRadius - 0.2f * i, Cycle(kPlateColors, i))
                   .Sideways()
                   .At(2.9f + kPlateThickness * i, 0, 0);
    }
    end += Rod({2.45f, 0, 0}, {2.7f, 0, 0}, 0.32f, kIron);
    return Rod({-4.5f, 0, 0}, {4.5f, 0, 0}, 0.15f, kSteel) + end.MirroredX();
}

Shape Dumbbell(Color color) {
    const Shape head = Cylinder(kDumbbellRadius, 0.7f, color, 6, 0.14f) + Disc(0.26f, kPanel, 6).Up(0.72f);
    return Rod({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.14f, kSteel, 5) + head.Sideways().At(0.48f, 0, 0).MirroredX();
}

Shape PunchingBag(Color color) {
    // Modelled standing, then lowered: the top of the bag ends at 5 - 6.5 = -1.5, and the chains
    // reach -1.6 so that they sink into it. The bands are slightly wider than the bag to stay
    // clear of its surface.
    return (Cylinder(1.3f, 5, color, 12, 0.5f) + Cylinder(1.34f, 0.9f, kPanel, 12).Up(2.2f) +
            Cylinder(1.34f, 0.35f, kIron, 12).Up(4.1f))
               .Up(-6.5f) +
           Rod({0, 0, 0}, {0, -1.6f, 0.85f}, 0.07f, kSteel, 4).Ring(3);
}

Shape Kettlebell(Color color) {
    // The centre is lower than the radius, so the ball sinks 0.13 into the ground and seems to
    // have a flat base.
    return Sphere(0.85f, color, 12).Up(0.72f) + Tube({{-0.5f, 1.2f, 0},
                                                      {-0.62f, 1.85f, 0},
                                                      {-0.35f, 2.2f, 0},
                                                      {0.35f, 2.2f, 0},
                                                      {0.62f, 1.85f, 0},
                                                      {0.5f, 1.2f, 0}},
                                                     0.16f, kIron, 5);
}

Shape PlateStack(int count) {
    Shape stack;
    for (int i = 0; i < count; ++i) {
        stack += WeightPlate(1.45f - 0.17f * i, Cycle(kPlateColors, i))
                     .At(0.14f * Noise({i, 0, 0}), kPlateThickness * (i + 0.5f), 0.14f * Noise({i, 1, 0}));
    }
    return stack.Solid();
}

Shape DumbbellRack() {
    Shape rack = Extrude({{-2, 0}, {2, 0}, {2, 3.4f}, {0.4f, 3.4f}, {-2, 1.6f}}, 0.45f, kNavy, 0.12f)
                     .Turned(-90)
                     .At(3.6f, 0, 0)
                     .MirroredX();
    for (int shelf = 0; shelf < 2; ++shelf) {
        // The surface the dumbbells stand on; the board hangs below it. The second shelf is higher
        // and further back, following the step in the side panels.
        const Vec3 top{0, 1.3f + 1.5f * shelf, -1 + 2.0f * shelf};
        rack += Block({7, 0.25f, 1.8f}, kSteel).At(top).Up(-0.25f);
        for (int i = 0; i < 4; ++i) {
            const float size = 0.7f + 0.06f * i;
            // Raised by the full radius before scaling, so that every size touches the shelf.
            rack += Dumbbell(Cycle(kPlateColors, i + 2 * shelf))
                        .Up(kDumbbellRadius)
                        .Scaled(size)
                        .Turned(90)
                        .At(top)
                        .At(1.6f * i - 2.4f, 0, 0);
        }
    }
    return rack.Solid();
}

Shape SquatRack(Color color) {
    // At x 2.1 the post's outer face is at 2.425, just inside the barbell's collar, which starts
    // at 2.45.
    const Shape side = Upright(8.6f, color) + Foot(4.4f) +
                       Rod({0, 0.3f, 1.9f}, {0, 3.6f, 0}, 0.2f, kSteel, 5) + Hook().At(kSquatRackHook);
    return side.At(2.1f, 0, 0).MirroredX() + Rod({-2.1f, 8, 0}, {2.1f, 8, 0}, 0.2f, kSteel);
}

Shape WeightBench(Color pad) {
    const Shape post =
        Upright(5.1f, kSteel).At(0, 0, 2.8f) + Foot(2.2f).At(0, 0, 2.8f) + Hook().At(kBenchHook);
    const Shape leg = Block({0.5f, 1.5f, 0.5f}, kSteel) + Foot(2.4f).Turned(90);
    return (Box({2.1f, 0.7f, 6.6f}, pad, 0.28f).Up(1.5f) + leg.At(0, 0, 2.4f).MirroredZ()).Solid() +
           post.At(2, 0, 0).MirroredX();
}

Shape PullUpBar(Color color) {
    return (Upright(9.6f, color) + Cylinder(0.9f, 0.35f, kIron, 8)).At(3.2f, 0, 0).MirroredX() +
           Rod({-3.2f, 9, 0}, {3.2f, 9, 0}, 0.17f, kSteel);
}

Shape BagStand(Color color) {
    // The solid box covers the post alone, leaving room to walk under the arm and round the bag.
    return Cylinder(1.4f, 0.5f, kIron, 10, 0.15f).At(0, 0, 3.6f).Solid({1.4f, 9, 1.4f}, {0, 0, 3.6f}) +
           Tube({{0, 0, 3.6f}, {0, 8.2f, 3.6f}, {0, 9.1f, 3.2f}, {0, 9.5f, 2.3f}, {0, 9.5f, -0.4f}}, 0.35f,
                color, 8);
}

// Built with radius 1 and scaled last, so the width is 0.6 of the radius. At 1.8 that is 1.08, the
// step used in `TyreStack`.
Shape Tyre(float radius, Color color) {
    const Shape tread = Lathe({{0.86f, 0}, {1, 0.14f}, {1, 0.46f}, {0.86f, 0.6f}}, color, 16)
                            .Gored(16, {color, Darker(color, 0.25f)});
    const Shape wall =
        Lathe({{0.86f, 0.6f}, {0.56f, 0.6f}, {0.48f, 0.48f}, {0.56f, 0}}, Lighter(color, 0.1f), 16);
    return (tread + wall + Lathe({{0.56f, 0}, {0.86f, 0}}, color, 16)).Scaled(radius);
}

Shape TyreStack(int count) {
    constexpr Color kColors[]{kRubber, kDanger, kPanel};
    Shape stack;
    for (int i = 0; i < count; ++i)
        stack +=
            Tyre(1.8f, Cycle(kColors, i)).At(0.25f * Noise({i, 0, 0}), 1.08f * i, 0.25f * Noise({i, 1, 0}));
    return stack.Solid();
}

Shape TrafficCone() {
    return Box({1.6f, 0.25f, 1.6f}, Darker(kOrange, 0.12f), 0.1f) +
           Lathe({{0.62f, 0.25f}, {0.46f, 0.9f}}, kOrange, 8) +
           Lathe({{0.46f, 0.9f}, {0.33f, 1.4f}}, kWhite, 8) +
           Lathe({{0.33f, 1.4f}, {0.15f, 2.1f}, {0, 2.14f}}, kOrange, 8);
}

Shape GymBall(Color color, float radius) {
    // Striped before it is tilted, so the stripes lean with the ball. It sinks by 3% to look as if
    // it bears weight.
    return Sphere(radius, color, 12)
        .Gored(6, {color, Lighter(color, 0.8f)})
        .Turned(30, 0, 25)
        .Up(radius * 0.97f)
        .Solid();
}

Shape WaterBottle(Color color) {
    return Lathe({{0, 0}, {0.36f, 0}, {0.36f, 1}, {0.2f, 1.25f}}, color, 7) +
           Cylinder(0.22f, 0.28f, kWhite, 6).Up(1.22f);
}

Shape Boombox() {
    // The front faces -z. The box ends at z -0.6, and the details sit 0.02 before it so that they
    // don't flicker.
    const Shape speaker = (Disc(0.68f, kInk, 10) + Disc(0.28f, kSteel, 8).Up(0.03f)).Upright();
    return Box({3.8f, 2, 1.2f}, kCoin, 0.25f) + speaker.At(1.05f, 0.95f, -0.62f).MirroredX() +
           Rect({0.55f, 0.8f}, kDanger).Upright().At(0, 1.1f, -0.62f) +
           Tube({{-1.3f, 2, 0}, {-1.1f, 2.6f, 0}, {1.1f, 2.6f, 0}, {1.3f, 2, 0}}, 0.12f, kIron, 4);
}

}  // namespace brawn::art
