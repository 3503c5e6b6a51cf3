// A show arena at night: a bright mat in a horseshoe of stands, with the far stands behind the camera at -z.

#include "content/stages/arena.h"

#include "art/kit/props/gym.h"
#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "battles/versus/podiums.h"

namespace brawn::art {
namespace {

constexpr Color kNight = Rgb(0x241A66);
constexpr Color kMat = Rgb(0x2F7BF5);
constexpr float kBarrier = 29;
constexpr int kRows = 5;
constexpr float kRowDepth = 3, kRowRise = 2.3f;
constexpr float kWall = kBarrier + 2 + kRows * kRowDepth;
/// The stands are straight bays, this many degrees each and this many to either side of the middle one.
constexpr float kBay = 18;
// These 11 bays of 18 degrees cover 198. The 9 far bays in BuildArena cover the other 162, so a
// change to either number or to kBay must keep the sum at 360.
constexpr int kBaysAside = 5;

float BayWidth(float radius) {
    // The width of a flat panel at this radius whose edges just meet its neighbours', 18 degrees
    // round. At the barrier that is 2 * 29 * tan(9 degrees) = 9.2. Narrower panels would leave
    // gaps.
    return 2 * radius * std::tan(kBay / 2 * kPi / 180);
}

Shape Floor() {
    // A smaller depth lies higher: 6 is on the ground and 1 is five layers up. Overlapping decals
    // need different depths, or they would flicker in one plane.
    const auto layer = [](const Shape& decal, int depth) { return decal.Up(kLayer * (6 - depth)); };
    const Outline mat = RoundedRect({42, 28}, 9, 6);
    Shape floor = layer(Rays(90, 40, Rgb(0x5B3FD6), Rgb(0x4630B4), kNight), 6);
    floor += layer(Decal(mat, kMat), 5) + layer(Border(mat, 1.1f, kCoin), 4);
    floor += layer(Border(RoundedRect({38.4f, 24.4f}, 7.2f, 6), 0.3f, kPanel), 4);
    floor += layer(Rays(11, 24, kWhite, kGlass, kPlayer), 4);
    floor += layer(Border(Circle(11.3f, 48), 0.5f, kPanel), 3) + layer(Disc(5.6f, kPanel, 40), 3);
    floor += layer(Disc(5.1f, kDanger, 40), 2) + layer(Decal(Star(4.7f, 2.2f), kCoin), 1);
    floor += layer(Decal(Star(1.5f, 0.7f), kPanel).Repeated(3, {0, 0, 5}).At(15, 0, 0).MirroredX(), 3);
    return floor.Glowing().Shadowless();
}

Shape Bay(int index, Audience& audience) {
    // A negative odd index gives -1, which still counts as true, so the colours alternate on both
    // sides.
    const Color accent = index % 2 ? kPlayer : kDanger;
    Shape bay = Panel({BayWidth(kBarrier), 3}, Darker(accent, 0.45f), accent).At(0, 0, kBarrier);
    bay += Panel({BayWidth(kBarrier), 0.35f}, kCoin, kPanel).At(0, 3, kBarrier);
    const Shape star = Decal(Star(1, 0.45f), kPanel).Upright().Glowing().Shadowless();
    bay += star.Repeated(3, {2.8f, 0, 0}).At(0, 1.5f, kBarrier - 0.1f);

    for (int row = 0; row < kRows; ++row) {
        const float radius = kBarrier + 1.5f + row * kRowDepth, seat = 2.2f + row * kRowRise;
        const float behind = radius + kRowDepth / 2, width = BayWidth(radius);
        // This backing rises 0.5 above the seats of the next row, so it hides the foot of that
        // row. In row 0 it is 2.2 + 2.3 + 0.5 = 5 high, against seats at 4.5.
        bay += Panel({BayWidth(behind), seat + kRowRise + 0.5f}, kInk, Rgb(0x3D2C9C)).At(0, 0, behind);
        const int seats = int(width / 2.4f);
        for (int i = 0; i < seats; ++i) {
            // Odd rows sit 0.3 of a place further along, so heads fill the gaps of the row in
            // front.
            const float x = width * ((i + 0.35f + 0.3f * (row % 2)) / seats - 0.5f);
            // Seeds stay apart while a row has at most 20 seats, and there are 4 or 5. Adding
            // kBaysAside keeps them from going negative.
            const int seed = 1000 * (index + kBaysAside) + 20 * row + i;
            const Shape person = Spectator(seed, kNight, 0.36f + 0.08f * row);
            // The crowd is collected apart from the bay, so it needs the same turn that the bay
            // gets on return.
            audience += person.At(x, seat, radius + 0.3f * (i % 2)).Turned(kBay * index);
        }
    }

    const float width = BayWidth(kWall);
    bay += Panel({width, 60}, Rgb(0x5A35D0), Rgb(0x120E38)).At(0, 0, kWall);
    bay += Panel({width, 0.5f}, kPink, kPanel).At(0, 16, kWall - 0.2f);
    bay += Disc(0.4f, kSand, 6)
               .Upright()
               .Glowing()
               .Shadowless()
               .Repeated(6, {width / 6, 0, 0})
               .At(0, 17.4f, kWall - 0.2f);
    // The middle three bays have no banner, which leaves the wall free for the emblem.
    if (std::abs(index) > 1) {
        const Shape banner = Decal({{-3, 0}, {0, -2.5f}, {3, 0}, {3, 12}, {-3, 12}}, accent).Upright();
        bay += (banner.Gradient(accent, kNight).Glowing().Shadowless() + star.Scaled(2).At(0, 3, -0.2f))
                   .At(0, 22, kWall - 0.5f);
    }
    return bay.Turned(kBay * index);
}

/// Closes the horseshoe for cameras that swing round. From outside it cannot be seen.
Shape FarBay(int index, Audience& audience) {
    const float yaw = 180 + kBay * index, width = BayWidth(kWall);
    const Color accent = index % 2 ? kPlayer : kDanger;
    for (int i = 0; i < 5; ++i)
        audience +=
            Spectator(10 * index + i + 50, kNight, 0.45f).At(2.8f * (i - 2), 2.2f, kWall - 1).Turned(yaw);
    const Shape bay = Panel({width, 60}, Rgb(0x5A35D0), Rgb(0x120E38)) +
                      Panel({width, 3}, Darker(accent, 0.45f), accent).At(0, 0, -2) +
                      Panel({width, 0.5f}, kPink, kPanel).At(0, 16, -0.2f);
    return bay.At(0, 0, kWall).Turned(yaw);
}

/// The game's emblem, over the middle of the stands.
Shape Emblem() {
    const Shape burst = Decal(Star(13, 9.5f, 14), kVideo).Upright().Gradient(kPink, kVideo) +
                        Disc(8.6f, kCoin, 28).Upright().At(0, 0, -0.2f) +
                        Rays(7.8f, 28, kCoin, kOrange, kDanger).Upright().At(0, 0, -0.4f);
    return (burst.Glowing() + Barbell(3).Scaled(2.4f).At(0, 0, -3)).Shadowless().At(0, 29, kWall - 3);
}

void AddBeams(Model& model) {
    constexpr float kLength = 46;
    constexpr Color kTints[]{kPink, kGlass, kSand, kSand, kGlass, kPink};
    for (int i = 0; i < 6; ++i) {
        const auto fading = [&](Vec3 p) { return WithAlpha(kTints[i], 0.34f * (1 - p.y / kLength)); };
        const Shape beam =
            Decal({{-0.4f, 0}, {0.4f, 0}, {4.5f, kLength}, {-4.5f, kLength}}, kWhite).Upright();
        const float across = i - 2.5f;
        // Outer beams stand further forward and lean more: across runs from -2.5 to 2.5, giving z
        // from 18.6 to 22.8 and a lean of up to 12.5 degrees. BuildArena places the lamps by the
        // same formula, so change both together.
        AddNode(model, "Beam", beam.Painted(fading),
                {.position = {7.5f * across, 0.8f, 23 - 0.7f * across * across},
                 .rotation = Euler(0, 0, 5 * across)});
    }
}

Model BuildArena() {
    Scenery scenery{{-1, 26}, {1, 28}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-28, 1, -80}, {28, 50, 20}});
    Audience audience;
    scenery += Floor() + Emblem();
    for (int bay = -kBaysAside; bay <= kBaysAside; ++bay) scenery += Bay(bay, audience);
    for (int bay = -4; bay <= 4; ++bay) scenery += FarBay(bay, audience);
    for (int i = 0; i < 6; ++i) {
        const float across = i - 2.5f;
        const Shape lamp = Cone(0.6f, 1.1f, kIron, 8, 0.9f) + Dome(0.7f, kSand, 8).Glowing().Up(0.9f);
        scenery += lamp.Shadowless().At(7.5f * across, 0, 23 - 0.7f * across * across);
    }
    Model model = scenery.Bake();
    // The audience must be filled by all the bays before this. It and the beams join after the
    // bake, so they stay out of the baked scenery.
    audience.AddTo(model);
    AddBeams(model);
    return model;
}

/// The floor, broken by a hero's landing. It is pale, to be tinted.
Model BuildCrater() {
    Shape crater = Slab(Star(4.6f, 3, 11), 0.07f, Rgb(0x8C8CA8));
    for (int i = 0; i < 13; ++i) {
        // Low in front, where they would hide the feet.
        const float yaw = 360.0f * i / 13, height = 1.5f + 0.8f * std::cos(yaw * kPi / 180) + 0.3f * (i % 3);
        const Shape shard = Cone(0.7f, height, kWhite, 4).Faceted().Gradient(kStone, kWhite);
        // The order matters: tilt, move out from the centre, then swing round it. Turning before
        // moving would pile the shards up in one place.
        crater += shard.Turned(24, 0, 0).At(0, -0.2f, 3.5f + 0.4f * (i % 2)).Turned(yaw);
    }
    return ToModel("Crater", crater);
}

/// The two drums that the fighters stand on before a fight, with their tops at `kPodiumTop`.
Model BuildPodiums() {
    Model model;
    for (const auto& [name, tint] :
         {std::pair{"PlayerPodium", kPlayer}, std::pair{"OpponentPodium", kDanger}}) {
        // The foot and drum add up to kPodiumTop, which must stay above 0.4. Both podiums are
        // built at the origin, told apart by node name.
        Shape podium = Cylinder(2.7f, 0.4f, kNight, 28, 0.1f);
        podium += Cylinder(2.35f, kPodiumTop - 0.4f, tint, 28, 0.14f)
                      .Gradient(Color{Vec3{tint} * 0.75f, 1}, tint)
                      .Up(0.4f);
        podium += Torus(2.36f, 0.1f, kCoin, 28).Up(kPodiumTop - 0.12f);
        podium += Decal(Star(1.5f, 0.7f), kCoin).Up(kPodiumTop + kLayer);
        // Half a layer keeps the pale disc between the drum's top and the star.
        podium += Decal(Circle(1.9f, 28), WithAlpha(kWhite, 0.25f)).Up(kPodiumTop + kLayer / 2);
        AddNode(model, name, podium);
    }
    return model;
}

const Recipe kArena{"models/stages/arena.glb", BuildArena};
const Recipe kPodiums{kPodiumsModel, BuildPodiums};
const Recipe kCrater{"models/stages/crater.glb", BuildCrater};

}  // namespace
}  // namespace brawn::art
