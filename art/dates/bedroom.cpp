// A lifter's flat in the evening, seen along +z from (0, 10, -12). The pair stand at the origin, and the
// floor to the left of them is kept clear for a swoon.

#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"

namespace brawn::art {
namespace {

// The wall's z is also the far edge of the scenery and the base from which bed and dresser are
// placed, so changing it carries them along. The plant and the weights have z values of their own
// and would stay behind.
constexpr float kWall = 12, kWidth = 36;
constexpr Color kLilac = Rgb(0xC9B2FF), kNight = Rgb(0x2B2A80), kLamplight = Rgb(0xFFEFA8);

// The outline starts at the notch and passes through the tip at i = 11, without repeating its
// first point at the end. In units of radius / 16 the notch is at y = 13 - 5 - 2 - 1 + 2 = 7 and
// the tip at -13 - 5 + 2 - 1 + 2 = -15, so the heart hangs roughly centred on its origin.
Outline Heart(float radius) {
    constexpr int kSteps = 22;
    Outline heart;
    for (int i = 0; i < kSteps; ++i) {
        const float t = 2 * kPi * i / kSteps, s = std::sin(t);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The 2 * s term keeps the points beside the notch and the tip from crowding together. At
        // i = 1, x is 0.88, where 16 * s * s * s alone would give 0.36. At s = 1 both forms reach
        // 16, which is `radius` after scaling.
        heart.push_back(Vec2{14 * s * s * s + 2 * s, y + 2} * (radius / 16));
    }
    return heart;
}

/// A decal in its own colours, `layer` sheets out from the wall.
Shape Pasted(const Shape& decal, int layer) {
    return decal.Upright().Glowing().At(0, 0, -0.04f * layer);
}

Shape Floor() {
    const Shape boards = Stripes({kWidth, 24}, 20, {kWood, Lighter(kWood, 0.14f), Darker(kWood, 0.05f)});
    // Each sheet of the rug gets its own height, as sheets at one height would flicker through
    // each other. The ring of small hearts runs at 5.1, midway along the teal band between 4.6 and
    // 5.6, and can share a height with the inner disc because the two don't overlap.
    const Shape rug = Disc(6, kPanel, 32).Up(kLayer) + Disc(5.6f, kTeal, 32).Up(2 * kLayer) +
                      Disc(4.6f, Lighter(kTeal, 0.4f), 32).Up(3 * kLayer) +
                      Decal(Heart(0.32f), kPanel).Ring(16, 5.1f).Up(3 * kLayer) +
                      Decal(Heart(3.7f), kPanel).Up(4 * kLayer) + Decal(Heart(3.3f), kBlossom).Up(5 * kLayer);
    return (boards + rug.At(0, 0, 0.6f)).Shadowless();
}

Shape Window() {
    // Built round its own centre, with the wall at z = 0. The frame's front is 0.15 out, so the
    // pane needs at least layer 4 to show; layer 5 puts it at 0.2.
    Shape window = Box({6.2f, 5.8f, 0.3f}, kPanel, 0.1f).Up(-2.9f) +
                   Pasted(Rect({5.4f, 5}, kNight), 5).Gradient(kVideo, kNight) +
                   Pasted(Disc(0.75f, kLamplight, 16), 6).At(1, 1.3f, 0);
    for (int i = 0; i < 7; ++i) {
        // Seven towers stand 0.76 apart and are 0.77 wide, so no sky shows between them. The outer
        // edges come to 2.28 + 0.385 = 2.665, just inside the pane's 2.7. Half the height less 2.5
        // puts each foot on the pane's lower edge, and the lit window is centred 0.4 below the
        // roof.
        const float x = 0.76f * (i - 3), height = 1.2f + 0.6f * Noise({x, 0, 1}, 3);
        window += Pasted(Rect({0.77f, height}, kInk), 6).At(x, height / 2 - 2.5f, 0) +
                  Pasted(Rect({0.22f, 0.26f}, kCoin), 7).At(x, height - 2.9f, 0);
        // i * 3 % 4 runs 0, 3, 2, 1, so the stars stand at heights 0.5, 2, 1.5 and 1 and don't
        // form a rising line.
        if (i < 4)
            window += Pasted(Decal(Star(0.2f, 0.09f), kWhite), 6).At(x + 0.6f, 0.5f + 0.5f * (i * 3 % 4), 0);
    }
    window += Pasted(Rect({0.18f, 5}, kPanel) + Rect({5.4f, 0.18f}, kPanel), 8) +
              Box({7, 0.4f, 1}, kPanel).At(0, -3.1f, -0.3f);
    // Only the right-hand curtain and knob are made here; the mirroring at the end supplies the
    // left.
    Shape curtain = Sphere(0.32f, kCoin, 8).At(4.1f, 3.1f, -0.6f);
    for (int fold = 0; fold < 3; ++fold) {
        // The folds are 0.65 apart at the rod, 0.3 at the waist and 0.45 at the hem, which makes
        // the curtain look tied back.
        const Path hang{{2.1f + 0.65f * fold, 3, -0.6f},
                        {2.9f + 0.3f * fold, -0.8f, -0.6f},
                        {2.7f + 0.45f * fold, -3.3f, -0.7f}};
        curtain += Tube(Spline(hang, 3), 0.38f, fold % 2 ? Lighter(kDanger, 0.25f) : kDanger);
    }
    return window + curtain.MirroredX() + Rod({-4, 3.1f, -0.6f}, {4, 3.1f, -0.6f}, 0.14f, kCoin);
}

Shape Poster() {
    const Shape weight =
        Rect({0.4f, 1.1f}, kNavy).At(0.7f, 0, 0) + Rect({0.25f, 0.7f}, kNavy).At(1.05f, 0, 0);
    // The wall's own papers use layers 0 and 1, so the poster begins at 2.
    return Pasted(Rect({3.5f, 3.9f}, kPanel), 2) + Pasted(Rect({3.1f, 3.5f}, kCoin), 3) +
           Pasted(weight.MirroredX() + Rect({2.5f, 0.2f}, kNavy), 4).Up(-0.8f) +
           Pasted(Decal(Heart(0.85f), kDanger), 4).Up(0.75f);
}

Shape TrophyShelf() {
    const Shape cup =
        Lathe({{0.4f, 0}, {0.4f, 0.2f}, {0.12f, 0.3f}, {0.12f, 0.6f}, {0.5f, 0.9f}, {0.55f, 1.4f}, {0, 1.3f}},
              kCoin, 8);
    // The board's top is at y = 0, so whatever stands on it needs no lift. Its depth of 1.2 and
    // the final shift of -0.6 put its back edge on the wall.
    Shape shelf = Box({4.4f, 0.3f, 1.2f}, kPanel, 0.1f).Up(-0.3f) + cup.At(-1.3f, 0, 0);
    for (int i = 0; i < 4; ++i)
        shelf += Block({0.4f, 1.1f + 0.15f * (i % 3), 0.8f}, kBrights[i]).At(0.45f * i, 0, 0);
    return shelf.At(0, 0, -0.6f);
}

Shape Wall() {
    Shape wall = Pasted(Stripes({kWidth, 22}, 30, {kLilac, Lighter(kLilac, 0.22f)}), 0).Up(11) +
                 Pasted(Stripes({kWidth, 3.4f}, 24, {Rgb(0x8E74E8), Rgb(0x9A82EE)}), 1).Up(1.7f) +
                 Box({kWidth, 0.35f, 0.4f}, kPanel, 0.1f).Up(3.3f) + Box({kWidth, 0.6f, 0.4f}, kPanel, 0.1f);
    wall += Window().At(-2.9f, 9, 0) + Poster().Turned(0, 0, -4).At(4.6f, 10.6f, 0) +
            TrophyShelf().At(4.8f, 6.7f, 0);
    // Four swags of 7 cover x from -14 to 14, each starting where the last one ended.
    for (int swag = -2; swag < 2; ++swag) {
        const Path wire = Sag({7.0f * swag, 14.6f, -0.3f}, {7.0f * swag + 7, 14.6f, -0.3f}, 1.1f, 6);
        wall += Tube(wire, 0.05f, kNavy, 3);
        // Adding `swag` starts each swag one colour further on. The index runs from -2 to 6, so
        // Cycle has to accept negative ones.
        for (int i = 0; i < 6; ++i)
            wall +=
                Sphere(0.26f, Lighter(Cycle(kBrights, i + swag), 0.3f), 6).Glowing().At(wire[i]).Up(-0.2f);
    }
    // Everything above is laid out from z = 0, and one move at the end keeps the small gaps
    // between layers intact.
    return wall.Shadowless().At(0, 0, kWall);
}

/// Neatly made, with its head against the wall at +z.
Shape Bed() {
    // One unit tall, so the y scale is the post's height. Each knob's centre is 0.3 above its post
    // and its radius is 0.45, which sinks it 0.15 into the wood.
    const Shape post = Cylinder(0.3f, 1, kPanel, 8);
    // The bedclothes widen from 5.8 to 5.9 to 5.95 and have tops at 2.6, 2.72 and 2.7, so that no
    // two faces coincide where the fold and the throw lie over the blanket. Keep them different
    // when resizing.
    return Box({5.6f, 1, 7.6f}, kPanel, 0.2f).Up(0.5f) + Box({5.2f, 1, 7.2f}, kWhite, 0.35f).Up(1.4f) +
           Box({5.8f, 1.5f, 5.2f}, kPlayer, 0.45f).At(0, 1.1f, -1.1f) +
           Box({5.9f, 1.3f, 1}, Lighter(kPlayer, 0.6f), 0.4f).At(0, 1.42f, 1.2f) +
           Box({5.95f, 1.45f, 1.5f}, kCoin, 0.42f).At(0, 1.25f, -2.2f) +
           Box({3.4f, 0.9f, 1.6f}, kWhite, 0.4f).Turned(-25, 0, 0).At(0, 2.4f, 2.9f) +
           Extrude(RoundedRect({5.4f, 4}, 1.3f), 0.4f, kNavy, 0.12f).At(0, 3, 3.7f) +
           (post.Scaled(1, 4.6f, 1) + Sphere(0.45f, kCoin, 8).Up(4.9f)).At(2.8f, 0, 3.7f).MirroredX() +
           (post.Scaled(1, 2.6f, 1) + Sphere(0.45f, kCoin, 8).Up(2.9f)).At(2.8f, 0, -3.8f).MirroredX() +
           Extrude(Heart(0.95f), 0.6f, kDanger, 0.15f).Turned(20, 15, 0).At(-0.4f, 3.4f, 1.7f);
}

Shape Dresser() {
    const Shape drawer =
        Box({3.6f, 1, 0.3f}, Lighter(kCoin, 0.45f), 0.1f) + Sphere(0.2f, kDanger, 6).At(0, 0.5f, -0.25f);
    const Shape lamp = Sphere(0.5f, kTeal, 8).Up(0.45f) + Cylinder(0.1f, 1.4f, kPanel, 5) +
                       Cone(0.95f, 1.2f, kCoin, 12, 0.55f).Gradient(kLamplight, kCoin).Glowing().Up(1.2f);
    return Box({4.2f, 3, 2.2f}, kOrange, 0.2f) + drawer.Repeated(2, {0, 1.25f, 0}).At(0, 1, -1.1f) +
           lamp.At(-0.9f, 3, 0);
}

Model BuildBedroom() {
    // The town's sun, as the turned room sees it.
    const Daylight light{.sunDirection = Euler(0, -90, 0) * Daylight{}.sunDirection};
    Scenery scenery{{-14, -7}, {14, kWall}, light};
    // These two points bracket the eye at (0, 10, -12) on all three axes, so they need to move
    // with it.
    scenery.SetViewpoints({{-2, 8, -16}, {2, 13, -10}});
    // The bed's frame reaches 3.8 behind its origin and the dresser 1.1, so both backs end at z =
    // 11.7.
    scenery += Floor() + Wall() + Bed().At(5.8f, 0, kWall - 4.1f) + Dresser().At(-6.6f, 0, kWall - 1.4f);
    scenery +=
        (Cone(0.8f, 1.5f, kBrick, 10, 1.1f) + FloweringBush(2).Scaled(0.55f).Up(1.3f)).At(-11, 0, 9.6f);
    // The lift comes before the scaling, so it shrinks with the dumbbell and the weight still
    // rests on the floor. Only the two loose weights are passable.
    scenery += (Dumbbell(kPink).Up(kDumbbellRadius).Scaled(0.6f).Turned(30).At(3.6f, 0, -3.4f) +
                Kettlebell(kVideo).Scaled(0.6f).At(-2.4f, 0, 10))
                   .Passable();
    return scenery.Bake();
}

const Recipe kBedroom{"models/stages/bedroom.glb", BuildBedroom};

}  // namespace
}  // namespace brawn::art
