// Loads of iron, wood and rubber.

#include "art/gym/loads.h"

namespace brawn::art::loads {
namespace {

/// A flat shape on a wall that faces -z.
Shape Panel(Vec2 size, Color color, float radius = 0.12f) {
    // Upright brings the side that was on top round to -z. Whatever lies on a panel therefore
    // needs a slightly smaller z, such as the -0.02 of the lettering on the fridge.
    return Decal(RoundedRect(size, radius), color).Upright();
}

Shape RubberDuck() {
    return Sphere(0.45f, kCoin).Scaled(1, 0.8f, 1.25f).Up(0.33f) + Sphere(0.3f, kCoin).At(0, 0.85f, -0.25f) +
           Sphere(0.17f, kOrange, 6).Scaled(1.1f, 0.5f, 1.3f).At(0, 0.8f, -0.56f) +
           Sphere(0.055f, kInk, 6).At(0.14f, 0.95f, -0.49f).MirroredX();
}

}  // namespace

Shape Wheel(float radius, float width, Color hub) {
    // The hub and axle are longer than the tyre and start lower by half the excess, so they stand
    // out by 0.04 and 0.1 on both sides. Centring has to come before Upright: at that point the
    // axle still runs along y, and afterwards the same move would shift the wheel off its centre.
    const Shape tyre = Cylinder(radius, width, kRubber, 16, std::min(width, radius) * 0.28f);
    return (tyre + Cylinder(radius * 0.56f, width + 0.08f, hub, 12).Up(-0.04f) +
            Cylinder(radius * 0.2f, width + 0.2f, kSteel, 8).Up(-0.1f))
        .Up(-width / 2)
        .Upright();
}

Shape Plates() {
    return PlateStack(3).Passable().Scaled(0.92f, 1, 0.92f);
}

Shape MonsterTyre() {
    // Each lug is centred on its length, set in a ring about y and then stood up just as the wheel
    // is, so that the two share an axle. At 1.72 the lugs are half sunk in the tyre, whose radius
    // is 1.75.
    const Shape lugs = Box({0.55f, 1.25f, 0.3f}, kIron, 0.08f).Up(-0.62f).Ring(14, 1.72f).Upright();
    // The bolts sit at 0.75, just past the hub's face at 1.4 / 2 + 0.04 = 0.74.
    return (Wheel(1.75f, 1.4f, kOrange) + lugs +
            Sphere(0.1f, kPanel, 6).Ring(6, 0.66f).Up(0.75f).Upright().MirroredZ())
        .Up(1.78f);
}

Shape Fridge() {
    constexpr Color kEnamel = Rgb(0x6FE3D0);
    const Shape doors = Box({2.4f, 2.4f, 0.35f}, Lighter(kEnamel, 0.4f)).Up(0.2f) +
                        Box({2.4f, 1.3f, 0.35f}, Lighter(kEnamel, 0.4f)).Up(2.7f);
    const Shape handles = Capsule({-0.85f, 1.4f, 0}, {-0.85f, 2.3f, 0}, 0.1f, kIron) +
                          Capsule({-0.85f, 3, 0}, {-0.85f, 3.5f, 0}, 0.1f, kIron);
    const Shape note = Panel({1, 1.1f}, kWhite, 0.04f) +
                       Lettering("EAT", 0.32f, kDanger).At(0, -0.05f, -0.02f) +
                       Sphere(0.12f, kVideo, 6).Up(0.45f);
    const Shape magnets = Extrude(Star(0.32f, 0.15f), 0.1f, kCoin).At(0.5f, 3.4f, 0) +
                          Sphere(0.14f, kDanger, 6).At(-0.1f, 3.15f, 0);
    const Shape milk =
        Lathe({{0.3f, 0}, {0.3f, 0.6f}, {0.15f, 0.9f}}, kWhite) + Cylinder(0.18f, 0.15f, kPlayer).Up(0.9f);
    // The front of the box is at z -1, and the doors, 0.35 thick and centred on it, reach -1.175.
    // The note and magnets at -1.2 and the handles at -1.28 have to stay in front of that, or the
    // doors would swallow them.
    return Box({2.6f, 4.2f, 2}, kEnamel, 0.35f) + doors.At(0, 0, -1) + handles.At(0, 0, -1.28f) +
           note.Turned(0, 0, 9).At(0.3f, 1.6f, -1.2f) + magnets.At(0, 0, -1.2f) + milk.At(0.6f, 4.2f, 0) +
           Sphere(0.32f, kDanger).At(-0.4f, 4.48f, -0.2f);
}

Shape Piano() {
    constexpr Color kLacquer = Rgb(0x9C3F52);
    Shape keys = Box({0.29f, 0.16f, 0.7f}, kWhite, 0.03f).Repeated(14, {0.31f, 0, 0});
    // Black key `key` covers the gap to the right of that white key, counted from the left. Key 0
    // goes to 0.31 * -6 = -1.86, midway between the white keys at -2.015 and -1.705. Leaving out
    // 2, 6 and 9 gives the groups of two and three of a real keyboard.
    for (int key : {0, 1, 3, 4, 5, 7, 8, 10, 11, 12})
        keys += Block({0.18f, 0.28f, 0.42f}, kInk).At(0.31f * (key - 6), 0, 0.14f);
    // Drawn flat, then stood up: the stem's offset along z turns into height.
    const Shape note = (Disc(0.1f, kInk, 8) + Rect({0.04f, 0.4f}, kInk).At(0.08f, 0, 0.2f)).Upright();
    const Shape music =
        Panel({1.6f, 1}, kPanel, 0.04f) + note.Repeated(3, {0.42f, 0.1f, 0}).At(0, -0.15f, -0.02f);
    const Shape candle = Cone(0.28f, 0.3f, kCoin, 8, 0.12f) + Cylinder(0.11f, 0.7f, kPanel, 6).Up(0.3f) +
                         Sphere(0.13f, kOrange, 6).Scaled(1, 1.8f, 1).Up(1.2f);
    const Shape leg =
        Lathe({{0.14f, 0}, {0.12f, 0.5f}, {0.24f, 1}, {0.14f, 1.3f}}, kCoin, 8).At(2.2f, 0.2f, -0.9f);
    // The case's front is at 0.5 - 0.65 = -0.15, so the music at -0.18 and the side panels at
    // -0.17 lie just before it. The keys rest at 1.78 on a shelf whose top is 1.4 + 0.35 = 1.75.
    return Box({5, 0.25f, 2.4f}, Darker(kLacquer, 0.3f), 0.08f) +
           Box({4.9f, 3.5f, 1.3f}, kLacquer).At(0, 0, 0.5f) +
           Box({5.2f, 0.28f, 1.6f}, Lighter(kLacquer, 0.15f), 0.1f).At(0, 3.45f, 0.5f) +
           Box({4.9f, 0.35f, 1.2f}, Darker(kLacquer, 0.15f), 0.1f).At(0, 1.4f, -0.6f) + leg.MirroredX() +
           keys.Turned(-14, 0, 0).At(0, 1.78f, -0.78f) + music.At(0, 2.75f, -0.18f) +
           Panel({1, 0.9f}, Lighter(kLacquer, 0.2f)).At(1.6f, 2.75f, -0.17f).MirroredX() +
           Box({0.22f, 0.12f, 0.6f}, kCoin, 0.04f).Repeated(3, {0.45f, 0, 0}).At(0, 0.35f, -0.4f) +
           candle.At(1.9f, 3.7f, 0.4f).MirroredX();
}

Shape Car() {
    const Shape cabin = Extrude({{-1.9f, 0}, {1.5f, 0}, {0.8f, 1.35f}, {-1.4f, 1.35f}}, 2.3f, kPanel, 0.2f);
    // Side windows are cut right through the cabin and are 0.06 wider than it, so that one shape
    // shows by 0.03 on either side. The windscreen follows the cabin's sloping front edge about
    // 0.05 ahead of it.
    const Shape windows =
        Extrude({{-1.5f, 0.25f}, {-0.4f, 0.25f}, {-0.4f, 1.1f}, {-1.2f, 1.1f}}, 2.36f, kGlass) +
        Extrude({{-0.2f, 0.25f}, {1.1f, 0.25f}, {0.65f, 1.1f}, {-0.2f, 1.1f}}, 2.36f, kGlass) +
        Extrude({{1.2f, 0.25f}, {1.42f, 0.25f}, {0.96f, 1.13f}, {0.8f, 1.13f}}, 1.8f, kGlass);
    // This is mirrored to the far side, lettering included. An 8 survives that because it reads
    // the same reversed; most other figures would not.
    const Shape side =
        Sphere(0.34f, Lighter(kCoin, 0.5f)).At(2.75f, 0.95f, -0.8f) +
        Sphere(0.2f, kOrange, 6).At(-2.85f, 0.95f, -0.85f) +
        (Disc(0.48f, kPanel).Upright() + Lettering("8", 0.6f, kInk).At(0, 0, -0.02f)).At(0, 0.72f, -1.32f);
    const Shape luggage = Box({1.7f, 0.6f, 1.4f}, kPlayer) +
                          Block({0.15f, 0.64f, 1.44f}, kNavy).At(0.45f, 0, 0).MirroredX() +
                          RubberDuck().Up(0.6f);
    // The underside of the body is what lies on y 0. The wheels hang beside it, down to 0.1 - 0.75
    // = -0.65.
    return Box({5.8f, 1.45f, 2.6f}, kDanger, 0.45f) + (cabin + windows).Up(1.35f) + side.MirroredZ() +
           Capsule({2.95f, 0.3f, -1.1f}, {2.95f, 0.3f, 1.1f}, 0.2f, kSteel).MirroredX() +
           Wheel(0.75f, 0.55f, kPanel).At(1.85f, 0.1f, 1.15f).Corners() + luggage.At(-0.3f, 2.7f, 0);
}

Shape Anvil() {
    constexpr Color kCast = Rgb(0x6670A8);
    const Outline waist{{-1.2f, 0},   {1.2f, 0},     {1.2f, 0.35f},  {0.55f, 0.75f},  {0.55f, 1.3f},
                        {1.1f, 1.7f}, {-1.1f, 1.7f}, {-0.55f, 1.3f}, {-0.55f, 0.75f}, {-1.2f, 0.35f}};
    // Neighbouring parts overlap by about 0.05 in height, so no gap opens between waist, top and
    // steel face. The horn is at +x only and the lettering on the -z side only, so the anvil has a
    // front and must be turned, not mirrored.
    return Extrude(waist, 1.3f, kCast, 0.1f) +
           Box({2.6f, 0.85f, 1.5f}, Lighter(kCast, 0.15f), 0.1f).Up(1.65f) +
           Box({2.5f, 0.14f, 1.4f}, kSteel, 0.05f).Up(2.46f) +
           Tube({{1.2f, 2.05f, 0}, {1.8f, 2.15f, 0}, {2.4f, 2.4f, 0}}, 0.42f, kCast, 8, 0.06f) +
           Lettering("1 TON", 0.48f, kCoin).At(0, 2.07f, -0.77f);
}

Shape Motorbike(Color color) {
    const Shape side =
        Rod({1.6f, 0.8f, 0.28f}, {0.95f, 2.5f, 0.28f}, 0.09f, kSteel) +
        Tube({{0.95f, 2.5f, 0.2f}, {0.85f, 2.95f, 0.4f}, {0.55f, 3, 0.8f}}, 0.08f, kSteel) +
        Capsule({0.55f, 3, 0.75f}, {0.4f, 3, 1}, 0.12f, kInk) +
        Tube({{0.4f, 1.2f, 0.4f}, {0.2f, 0.65f, 0.5f}, {-2, 0.9f, 0.5f}}, 0.1f, kSteel, 6, 0.2f);
    const Shape engine = Box({1.3f, 0.7f, 0.7f}, kIron).Up(0.55f) +
                         Block({0.9f, 0.08f, 0.8f}, kSteel).Repeated(3, {0, 0.16f, 0}).Up(1.42f);
    const Shape fender = Sphere(0.8f, color).Scaled(1.05f, 0.45f, 0.45f);
    // The front is at +x. The wheels are raised by their own radius and so touch y 0. The lamp is
    // mostly inside the steel ball behind it: it reaches 1.7 against the ball's 1.61, and only its
    // front cap shows.
    return Wheel(0.82f, 0.45f, kCoin).At(1.55f, 0.82f, 0).MirroredX() + side.MirroredZ() + engine +
           Sphere(0.55f, color, 12).Scaled(1.5f, 0.9f, 0.95f).At(0.3f, 2.05f, 0) +
           Box({1.3f, 0.35f, 0.75f}, kBark).At(-0.85f, 1.75f, 0) + fender.At(1.5f, 1.55f, 0).MirroredX() +
           Sphere(0.36f, kSteel).At(1.25f, 2.4f, 0) + Sphere(0.28f, Lighter(kCoin, 0.5f)).At(1.42f, 2.4f, 0);
}

Shape Tractor() {
    constexpr Color kPaint = Rgb(0xF0483E);
    const Shape lugs = Box({0.42f, 0.75f, 0.22f}, kIron, 0.06f).Up(-0.38f).Ring(14, 1.36f).Upright();
    // The two sizes of wheel stand on one level: 0.9 - 1.4 and 0.3 - 0.8 both give -0.5. A change
    // to either radius needs its height changed too.
    const Shape side = (Wheel(1.4f, 0.8f, kCoin) + lugs).At(-1.65f, 0.9f, 1.15f) +
                       Wheel(0.8f, 0.55f, kCoin).At(2, 0.3f, 1.05f) +
                       Rod({-2.2f, 2, 0.75f}, {-2.2f, 4, 0.75f}, 0.09f, kPanel) +
                       Rod({-0.3f, 2, 0.75f}, {-0.5f, 4, 0.75f}, 0.09f, kPanel) +
                       Block({0.13f, 0.7f, 0.06f}, kInk).Repeated(4, {0.3f, 0, 0}).At(1.1f, 1.1f, 0.8f) +
                       Sphere(0.26f, Lighter(kCoin, 0.5f), 8).At(2.75f, 1.85f, 0.6f);
    // The puffs of smoke grow and drift toward the tractor's rear as they rise.
    const Shape stack = Cylinder(0.15f, 1.6f, kIron, 8) + Cylinder(0.24f, 0.7f, kSteel, 8).Up(0.4f) +
                        Blob(0.28f, kWhite, 1).At(-0.05f, 1.8f, 0) +
                        Blob(0.42f, kWhite, 2).At(-0.35f, 2.25f, 0);
    return Box({4.8f, 0.8f, 1.5f}, kIron) + Box({3.1f, 1.55f, 1.6f}, kPaint, 0.35f).At(1.25f, 0.65f, 0) +
           Box({2.3f, 1.4f, 1.7f}, Darker(kPaint, 0.15f)).At(-1.3f, 0.7f, 0) +
           Box({0.15f, 1, 1}, kSteel, 0.05f).At(2.8f, 0.8f, 0) + side.MirroredZ() +
           Box({0.35f, 1.1f, 1.1f}, kCoin).At(-1.9f, 2.1f, 0) +
           Torus(0.4f, 0.07f, kInk).Turned(0, 0, 50).At(-0.6f, 2.7f, 0) +
           Box({2.5f, 0.3f, 2.1f}, kPanel).At(-1.35f, 3.95f, 0) + stack.At(1.7f, 2.1f, 0);
}

}  // namespace brawn::art::loads
