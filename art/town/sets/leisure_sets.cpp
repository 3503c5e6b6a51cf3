// The café terrace, the nook of the treasure chest, and the arch that leads to the beach.

#include "art/kit/props/buildings.h"
#include "art/town/sets/set_parts.h"

namespace brawn::art::sets {
namespace {

Shape CafeTable(Color color) {
    const Shape cup = Cone(0.25f, 0.5f, kWhite, 5, 0.34f);
    // The solid is put on the table and cups alone. The parasol and stools are added after it, so
    // the 3 by 3 box isn't stretched to take them in.
    return (Cylinder(1.9f, 0.3f, kPanel, 10).Up(2.8f) + cup.At(1, 3.1f, 0).MirroredX()).Solid({3, 4, 3}) +
           Parasol(color).Scaled(0.85f) + Stool(color).At(0, 0, 3).MirroredZ();
}

Shape Kiosk() {
    const Shape cake = Cylinder(0.7f, 0.6f, kBlossom, 8) + Sphere(0.2f, kDanger, 4).Up(0.75f);
    const Shape cup = Cone(0.9f, 1.6f, kWhite, 10, 1.3f) + Disc(1.1f, kSoil, 10).Up(1.63f) +
                      Torus(0.5f, 0.16f, kWhite, 8, 4).Upright().At(1.4f, 0.9f, 0);
    // The body and the counter get a solid each, because Solid acts on the shape just before it.
    // The cakes stand at 3.35, the top of the counter's slab.
    return Box({12, 8, 3.4f}, Rgb(0xFFE3EE), 0.2f).Solid() +
           Rect({9.6f, 3.4f}, kNavy).Upright().At(0, 5, -1.73f) +
           Box({11, 3, 1.6f}, kTeal).At(0, 0, -2.4f).Solid() +
           Box({11.6f, 0.35f, 2}, kPanel).At(0, 3, -2.4f) + cake.Repeated(3, {3, 0, 0}).At(0, 3.35f, -2.5f) +
           Awning(12, kPink).At(0, 7.8f, -1.7f) + Box({12.8f, 0.5f, 4.2f}, kPink).Up(8) +
           Signboard("CAFE", 1.5f, kTeal).At(-1.4f, 9.8f, -1) + cup.At(4, 8.5f, -0.4f);
}

Shape HeartRug(Color color) {
    constexpr int kCorners = 24;
    Outline heart;
    // Traces the heart from its notch at (0, 1.2), where t is 0, to its point at (0, -3.2) halfway
    // round. Cubing the sine keeps its sign, so the second half of the points falls on the left.
    for (int i = 0; i < kCorners; ++i) {
        const float t = 2 * kPi * i / kCorners;
        heart.push_back({3.2f * std::pow(std::sin(t), 3.0f),
                         2.6f * std::cos(t) - std::cos(2 * t) - 0.4f * std::cos(3 * t)});
    }
    // The white copy is larger by 0.15 and lies two layers lower, which leaves it showing as a
    // rim. It is scaled before it is raised, so its height isn't scaled too.
    return Decal(heart, kWhite).Scaled(1.15f).Up(4 * kLayer) + Decal(heart, color).Up(6 * kLayer);
}

void AddCafe(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kDates);
    Shape terrace =
        Paving(floor, Rgb(0xFFD6D0), 3.2f) + Kerb(floor, kPink) + PottedBush(3, kTeal).At(-7.6f, 0, 15);
    constexpr Color kShades[]{kPink, kTeal, kCoin};
    // The tables go among the tall props, at z -12, -3 and 6 on the right. The rugs stay in the
    // flat terrace on the left, each 2 further ahead than its table.
    for (int i = 0; i < 3; ++i) tall += Placed(CafeTable(kShades[i]).At(6, 0, -12 + 9.0f * i), town::kDates);
    for (int i = 0; i < 3; ++i) terrace += HeartRug(i % 2 ? kPink : kDanger).At(-3, 0, -10 + 9.0f * i);
    scenery += Placed(terrace, town::kDates);
    tall += Placed(Kiosk().At(1.5f, 0, 14.6f), town::kDates);
}

Shape CoinHeap(int seed) {
    Shape heap = Cone(1.5f, 0.9f, Darker(kCoin, 0.08f), 8, 0.4f);
    // The coins step down the cone from 0.75 to 0.2 high as they move out from 0.35 to 1.6. The
    // first turn tips a coin. The second, after the move, swings it round the heap by 137 degrees
    // more each time, so no two lie in line. The seed only turns the spiral.
    for (int i = 0; i < 6; ++i) {
        heap += Cylinder(0.45f, 0.14f, Lighter(kCoin, 0.3f), 6)
                    .Turned(30, 0, 0)
                    .At(0, 0.75f - 0.11f * i, 0.35f + 0.25f * i)
                    .Turned(137.0f * (i + seed));
    }
    return heap;
}

void AddChestNook(Scenery& scenery) {
    const Shape column = (Box({1.9f, 0.6f, 1.9f}, kStone) + Cylinder(0.65f, 4.4f, kPanel, 8) +
                          Box({1.7f, 0.5f, 1.7f}, kStone).Up(4.2f))
                             .Solid() +
                         Sphere(0.75f, kGlass, 4).Faceted().Scaled(1, 1.3f, 1).Up(5.6f);
    scenery += Placed(RoundPaving(7.6f, kPanel, kCoin), town::kChest);
    // The plinth's height is the y of kTreasureChest, so its top is level with that point.
    // PlacedBelow keeps the plinth itself on the ground.
    scenery += PlacedBelow(Box({6.4f, town::kTreasureChest.y, 4.6f}, kVideo, 0.2f).Solid({6, 5, 4.2f}) +
                               Hedge(13, 3.6f).At(0, 0, 3.6f) + column.At(5.2f, 0, 1).MirroredX() +
                               CoinHeap(0).At(-4.6f, 0, -2) + CoinHeap(1).Scaled(0.8f).At(4.6f, 0, -2.2f) +
                               FlowerPatch(2).At(7.2f, 0, -1).MirroredX(),
                           town::kTreasureChest);
}

Shape Surfboard(Color color) {
    const Outline board{{-0.6f, 0}, {0.6f, 0}, {1, 2.4f}, {0.8f, 4.6f}, {0, 6.2f}, {-0.8f, 4.6f}, {-1, 2.4f}};
    return Extrude(board, 0.3f, color) + Rect({0.35f, 5}, kWhite).Upright().At(0, 2.7f, -0.18f);
}

/// A round-topped window on to the sea.
Shape PortalArch() {
    constexpr float kRadius = 3.9f, kSpring = 5.6f, kHorizon = 4.2f;
    constexpr int kStones = 9;
    Shape arch = Box({1.7f, kSpring, 1.7f}, kPanel, 0.25f).At(kRadius, 0, 0).MirroredX() +
                 Box({2.1f, 1, 2.1f}, kTeal, 0.2f).At(kRadius, 0, 0).MirroredX();
    // The outline starts with the two corners on the horizon, left then right. The loop goes on
    // from the right-hand end of the arc and finishes at the left, so the points must keep this
    // order or the edge would cross itself.
    Outline sky{{-kRadius, kHorizon}, {kRadius, kHorizon}};
    for (int i = 0; i < kStones; ++i) {
        const float share = float(i) / (kStones - 1);
        // A stone is raised to the radius, turned about the arch's centre and only then lifted to
        // the spring line. Stone 0 lies at -90 degrees on the right, stone 4 is the keystone at 0,
        // and stone 8 lies at 90.
        arch += Box({1.6f, 1.8f, 1.9f}, i % 2 ? kPanel : kTeal, 0.2f)
                    .Up(kRadius - 0.9f)
                    .Turned(0, 0, 180 * share - 90)
                    .Up(kSpring);
        sky.push_back({kRadius * std::cos(kPi * share), kSpring + kRadius * std::sin(kPi * share)});
    }
    // Takes the heights of a strip's lower and upper edges. Sand, foam and sea meet at 1.6 and
    // 1.9, and the sea ends at kHorizon, where the sky begins.
    const auto band = [](float from, float to, Color color) {
        return Block({2 * kRadius, to - from, 0.2f}, color).Up(from);
    };
    const Shape view = Extrude(sky, 0.2f, kGlass).Gradient(Rgb(0xE6FAFF), kPlayer) + band(0, 1.6f, kSand) +
                       band(1.6f, 1.9f, kWhite) +
                       band(1.9f, kHorizon, kTeal).Gradient(Rgb(0x5CF0DC), Rgb(0x1C8FE8)) +
                       Roundel(1, kCoin).At(1.1f, 6.2f, -0.14f) +
                       Extrude({{0, 0}, {1.2f, 0}, {0.2f, 1.7f}}, 0.1f, kDanger).At(-1.8f, 3.7f, -0.16f);
    // The solid fills the opening as well, so the arch is a picture and not a way through. The
    // sign is added outside it.
    return (arch + view.Glowing().At(0, 0, 0.3f)).Solid({9.6f, 9, 1.7f}) +
           Signboard("BEACH", 1.2f, kOrange).At(0, 10.3f, -1.2f);
}

void AddPortal(Scenery& scenery, TallProps& tall) {
    const Vec2 floor = FloorSize(town::kPortal);
    const Shape starfish = Slab(Star(0.9f, 0.4f), 0.18f, kBrick);
    scenery += Placed(Decal(RoundedRect(floor, 5), kSand).Up(2 * kLayer) + starfish.At(5, 0, -5) +
                          starfish.Turned(30).At(3, 0, 4) + GymBall(kPlayer, 1).At(6.4f, 0, 5.4f) +
                          Mat({3.4f, 6}, kPink).Turned(20).At(6, 0, 1),
                      town::kPortal);
    const Shape gate = PortalArch() + Decking({7, 8}).At(0, 2 * kLayer, -4) +
                       Surfboard(kDanger).Turned(8, 0, 8).Solid().At(5.8f, 0, -0.4f) +
                       PalmTree(2).Scaled(0.8f).Turned(180).At(-6.2f, 0, 0.5f);
    // Unlike the other sets, the gate takes its yaw and position from the plan and not from
    // Placed. The decking, surfboard and palm are part of it and turn with it.
    tall += gate.Turned(town::kPortalArch.yaw).At(town::kPortalArch.position);
}

}  // namespace

void AddLeisureSets(Scenery& scenery, TallProps& tall) {
    AddCafe(scenery, tall);
    AddChestNook(scenery);
    AddPortal(scenery, tall);
}

}  // namespace brawn::art::sets
