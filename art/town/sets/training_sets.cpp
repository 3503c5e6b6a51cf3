// The gym stations. Each keeps its middle and its front clear: the player trains at the centre, close to the
// camera, and walks out toward it.

#include "art/town/sets/set_parts.h"

namespace brawn::art::sets {
namespace {

constexpr float kWallWidth = 15;
constexpr float kWallDistance = 8.2f;

/// The floor's edge, and the platform that is trained on.
Shape Station(Vec2 floor, Color color) {
    const Shape platform = Mat({10.5f, 11}, Lerp(kRubber, color, 0.3f)) +
                           Rect({1.2f, 0.35f}, kCoin).Turned(45).At(3.5f, kOnMat, 3.75f).Corners();
    return Kerb(floor, color) + platform;
}

Shape BackWall(std::string_view name, Color color, float letterHeight = 1.35f, float nameShift = 0) {
    return NameWall(name, kWallWidth, color, letterHeight, nameShift).At(0, 0, kWallDistance);
}

Shape DroppedDumbbell(Color color) {
    return Dumbbell(color).Up(kDumbbellRadius);
}

Shape RolledMat(Color color) {
    return (Cylinder(0.65f, 3.6f, color, 8) + Cylinder(0.3f, 3.7f, kPanel, 5).Up(-0.05f))
        .Sideways()
        .At(-1.8f, 0.65f, 0);
}

Shape WaterCooler() {
    return (Box({1.7f, 3.2f, 1.7f}, kPanel, 0.2f) + Cylinder(0.8f, 2, kGlass, 8, 0.3f).Up(3.2f) +
            Block({0.9f, 0.8f, 0.1f}, kNavy).At(0, 1.9f, -0.85f))
        .Solid();
}

Shape HayBale() {
    return (Box({3.8f, 2, 2.2f}, Rgb(0xFFD65C), 0.35f) +
            Block({0.2f, 2.06f, 2.26f}, kBark).At(0.9f, 0, 0).MirroredX())
        .Solid();
}

Shape Pumpkin() {
    return Sphere(1, kOrange, 10).Gored(10, {kOrange, Darker(kOrange, 0.12f)}).Scaled(1, 0.75f, 1).Up(0.7f) +
           Rod({0, 1.3f, 0}, {0.15f, 1.9f, 0}, 0.14f, kDeepLeaf, 4);
}

Shape SquatBackdrop() {
    // Seen from the start, the marker's caption lies on this wall and names it.
    const Shape stars = Decal(Star(0.9f, 0.45f), kWhite).Upright().Glowing().Repeated(2, {11.4f, 0, 0});
    return BackWall("", kPlayer) + stars.At(0, 3.4f, kWallDistance - 0.48f) +
           SquatRack().Scaled(1.85f, 1, 0.8f).At(0, 0, 5.8f) +
           Barbell(3).Scaled(1.45f, 1, 1).At(0, kSquatRackHook.y, 5.3f);
}

Shape SquatSet() {
    const Vec2 floor = FloorSize(town::kSquats);
    return Decking(floor) + Station(floor, kPlayer) + PlateStack(3).At(-7.4f, 0, 3.2f) +
           Kettlebell(kVideo).At(7, 0, 2.4f) + Kettlebell(kTeal).Scaled(0.8f).Turned(40).At(7.8f, 0, 0.4f) +
           WaterBottle(kGo).At(-6.4f, 0, -0.4f);
}

const Vec3 kBagHook = town::kHangingBag - town::Within(town::kPunchingBag, 0);

/// The posts and the bar that the bag hangs from. It stands between the camera and a player walking back past
/// it, and flattens then.
Shape BagFrame() {
    const Vec3 hook = kBagHook;
    const Shape post = Box({0.8f, hook.y + 0.6f, 0.8f}, kNavy).Solid() +
                       Box({1.3f, 3.6f, 1.3f}, kCoin, 0.35f) + Box({1.1f, 0.4f, 3.6f}, kIron) +
                       Rod({0, hook.y - 2, 0}, {-2, hook.y, 0}, 0.2f, kSteel, 5);
    return (post.At(5, 0, 0).MirroredX() + Box({11.4f, 0.7f, 0.9f}, kDanger).Up(hook.y)).At(0, 0, hook.x);
}

Shape BagSet() {
    const Vec2 floor = FloorSize(town::kPunchingBag);
    return Paving(floor, Rgb(0x8F9BE8), 3.2f) + Kerb(floor, kDanger) +
           RoundMat(3.4f, kNavy).At(0, 0, kBagHook.x) + TyreStack(2).At(-7.6f, 0, 4.4f) +
           WaterBottle().At(6.6f, 0, 0.6f);
}

/// The back wall, and the crate by its end. A player coming back behind the wall sees both duck together:
/// on its own the crate would be left standing at the bottom of the screen, and fill it.
Shape BagBackWall() {
    constexpr float kCrate = 2.6f;
    const Vec3 crate = town::kBagCrate - town::Within(town::kPunchingBag, 0);
    const Vec3 spot{-crate.z, 0, crate.x};
    return NameWall("PUNCH", kWallWidth, kOrange).At(0, 0, 7.6f) + Crate(kCrate).At(spot) +
           Boombox().Scaled(0.8f).Turned(15).At(spot + kUp * kCrate);
}

Shape CurlSet() {
    const Vec2 floor = FloorSize(town::kCurls);
    const Shape rack = DumbbellRack().Scaled(0.72f);
    return Paving(floor, Rgb(0x63D6C8), 3.2f) + Station(floor, kVideo) +
           rack.Turned(25).At(5.4f, 0, 5.4f).MirroredX() +
           DroppedDumbbell(kCoin).Turned(30).At(-6.8f, 0, -0.5f) +
           DroppedDumbbell(kDanger).Turned(-20).At(6.8f, 0, 0.2f) + WaterBottle(kOrange).At(1.2f, 0, 6.6f);
}

Shape PushUpSet() {
    const Vec2 floor = FloorSize(town::kPushUps);
    const Shape rolls =
        RolledMat(kBlossom) + RolledMat(kPlayer).At(0, 0, 1.3f) + RolledMat(kCoin).At(0, 1.1f, 0.65f);
    return Decking(floor, kSand) + Station(floor, kTeal) + rolls.Solid().Turned(20).At(-5.4f, 0, 5.8f) +
           GymBall(kDanger).At(5.2f, 0, 6) + GymBall(kOrange, 1).At(7.4f, 0, 4) +
           WaterCooler().At(-8, 0, 2.4f) + Crate(2.4f).Turned(20).At(7.8f, 0, 0.6f) +
           Boombox().Scaled(0.7f).At(1.2f, 0, 6.8f) + TrafficCone().Scaled(0.8f).At(8, 0, -3.5f).MirroredX();
}

Shape BenchSet() {
    const Vec2 floor = FloorSize(town::kBench);
    const Shape cup =
        Lathe({{0.6f, 0}, {0.15f, 0.3f}, {0.15f, 0.8f}, {0.75f, 1.2f}, {0.85f, 2.1f}, {0, 1.8f}}, kCoin, 8);
    return Paving(floor, Rgb(0xFFB870), 3.2f) + Station(floor, kDanger) + PlateStack(4).At(-5.6f, 0, 5.8f) +
           PlateStack(2).At(-7.6f, 0, 2.8f) +
           (Box({2, 2.4f, 2}, kNavy).Solid() + cup.Up(2.4f)).At(5.4f, 0, 6.2f) +
           Barbell(2).Up(kBarbellRadius).Solid().Turned(90).At(-7.8f, 0, -3.6f) +
           WaterBottle().At(3.4f, 0, 6.6f);
}

Shape FarmSet() {
    const Vec2 floor = FloorSize(town::kFarmPushUps);
    const Shape churn =
        Lathe({{0.85f, 0}, {0.85f, 1.7f}, {0.5f, 2.3f}, {0.62f, 2.7f}, {0, 2.8f}}, kSteel, 8).Solid();
    Shape straw;
    for (int i = 0; i < 50; ++i) {
        straw += Rect({1.3f, 0.14f}, Rgb(0xFFE680))
                     .Turned(180 * Noise({i, 0, 0}))
                     .At(8.5f * Noise({i, 1, 0}), 3 * kLayer, 8.5f * Noise({i, 2, 0}));
    }
    return Decal(RoundedRect(floor, 3), Rgb(0xD9A066)).Up(2 * kLayer) + straw +
           Checker({9, 10.8f}, 5, 6, {kDanger, kPanel}).Up(6 * kLayer) + RailFence(17).At(0, 0, 8.6f) +
           HayBale().Turned(12).At(-6, 0, 6) + HayBale().Turned(-8).At(-5.8f, 2, 6.2f) +
           HayBale().Turned(80).At(-7.8f, 0, 2.2f) + HayBale().At(5.4f, 0, 6.4f) +
           Pumpkin().At(5.4f, 2, 6.4f) + Pumpkin().Scaled(1.2f).At(-2.4f, 0, 6.8f) +
           Pumpkin().Scaled(0.8f).At(2.4f, 0, 6.6f) + churn.At(6.6f, 0, 3.2f) + Barrel().At(8, 0, 0.4f);
}

}  // namespace

void AddTrainingSets(Scenery& scenery, TallProps& tall) {
    scenery += Placed(SquatSet(), town::kSquats);
    scenery += Placed(BagSet(), town::kPunchingBag);
    scenery += Placed(CurlSet(), town::kCurls);
    scenery += Placed(PushUpSet(), town::kPushUps);
    scenery += Placed(BenchSet(), town::kBench);
    scenery += Placed(FarmSet(), town::kFarmPushUps);

    tall += Placed(SquatBackdrop(), town::kSquats);
    tall += Placed(BagFrame(), town::kPunchingBag);
    tall += Placed(BagBackWall(), town::kPunchingBag);
    tall += Placed(BackWall("CURLS", kVideo), town::kCurls);
    // The station's camera looks across this wall from the right, over the load on the player's back: the
    // name keeps to the part that it sees whole.
    tall += Placed(BackWall("PUSH-UPS", kTeal, 0.8f, -1.65f), town::kPushUps);
    tall += Placed(BackWall("BENCH", kDanger), town::kBench);
    // To the right of the mat's marker, which would cover it from the path, and in the station's camera.
    tall += Placed(HighSign("FARM GYM", 5.8f, kDeepLeaf, 1.15f).At(6.9f, 0, 8), town::kFarmPushUps);
}

}  // namespace brawn::art::sets
