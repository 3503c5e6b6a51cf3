// A sumo hall: a clay mound under a hanging shrine roof, with boxes of spectators all round.

#include "art/bout_stages/sumo_ring.h"
#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "content/stages/arena.h"
#include "content/stages/bout_stages.h"

namespace brawn::art {
namespace {

// Builds a square clay mound under a hanging roof, closed in by twelve bays of tiered seats.
// BayWidth sizes whatever spans a bay at a given radius, so rails, tiers and walls each meet their
// neighbours at the corners. Bay returns its scenery and adds its spectators to the shared
// `audience`, which goes into the model after the scenery is baked.
constexpr Color kClay = Rgb(0xF0C584), kGloom = Rgb(0x3A1626), kLacquer = Rgb(0xD8382F),
                kCurtain = Rgb(0x7A3BD0);
constexpr float kMoundHalf = 13.5f;
constexpr int kBays = 12, kRows = 4;
// The wall stands behind the last row: 25 + 3 + 4 * 3.2 = 40.8. More or deeper rows push it
// outwards.
constexpr float kRail = 25, kRowDepth = 3.2f, kRowRise = 2.4f, kWall = kRail + 3 + kRows * kRowDepth;

float BayWidth(float radius) {
    // The side of a twelve-sided polygon whose flats lie `radius` from the centre: about 13.4 at
    // the rail and 21.9 at the wall.
    return 2 * radius * std::tan(kPi / kBays);
}

/// A square `Lathe`, whose profile gives half-widths.
Shape Square(Outline profile, Color color) {
    // A four-sided lathe has its corners, not its flats, at the given radius. Scaling by the root
    // of 2 makes up for that (13.5 becomes about 19.1), and the turn by 45 degrees squares it to
    // the axes. The profile is a copy, so the caller's stays as it was.
    for (Vec2& point : profile) point.x *= std::sqrt(2.0f);
    return Lathe(profile, color, 4).Faceted().Turned(45);
}

Shape Mound() {
    // A step is 2 deep and centred 1.6 beyond kMoundHalf, so its back reaches 14.1, just inside
    // the slope, which is at 14.15 at half height. No gap shows.
    const Shape steps = Block({5, kSumoRingHeight / 2, 2}, Darker(kClay, 0.08f)) +
                        Block({5, 0.3f, 0.6f}, kSand).At(0, kSumoRingHeight / 2, 0.7f);
    return Square({{kMoundHalf + 1.3f, 0}, {kMoundHalf, kSumoRingHeight}}, Rgb(0xCE8F56)) +
           (Rect(Vec2{2 * kMoundHalf}, kClay) + SumoRing(kClay) +
            Block({2 * kMoundHalf - 3, 0.25f, 0.5f}, kSand).Ring(4, kMoundHalf - 0.7f))
               .Up(kSumoRingHeight) +
           steps.Ring(4, kMoundHalf + 1.6f);
}

Shape HangingRoof() {
    constexpr float kHalf = 9.5f;
    Shape roof = Square({{0, 0.6f}, {kHalf, 0.6f}, {kHalf + 2.6f, 1.1f}, {kHalf + 2.6f, 1.7f}}, kWood) +
                 Square({{kHalf + 2.6f, 1.7f}, {6.5f, 3.6f}, {2.5f, 7}, {0, 7}}, Rgb(0x2B8F8C)) +
                 Block({9, 1, 1.4f}, kCoin).Up(7);
    const Shape crest = Disc(0.75f, kCoin, 12) + Decal(Star(0.62f, 0.3f), kCurtain).Up(0.05f);
    // Mirrored across its own plane before it is moved out, so the cloth also shows from under the
    // roof. Hung at -2 and 2.6 tall, it ends at 0.6, where the roof's underside begins.
    const Shape drape = (Panel({2 * kHalf, 2.6f}, kCurtain, Darker(kCurtain, 0.35f)) +
                         Painting(crest).Repeated(5, {3.6f, 0, 0}).At(0, 1.1f, -0.1f))
                            .MirroredZ();
    roof += drape.At(0, -2, -kHalf).Ring(4) +
            Block({0.5f, 0.5f, 2 * kHalf}, kLacquer).Repeated(8, {2.3f, 0, 0}).Up(0.1f);
    int corner = 0;
    for (const Color silk : {kGo, kDanger, kPanel, kPlayer}) {
        const Shape tassel = Cone(0.65f, 1.5f, silk, 6, 0.3f) + Sphere(0.5f, kCoin, 6).Up(1.7f);
        // The tassel and its rope are joined first, so one turn carries both to the next corner.
        roof += (tassel.At(kHalf, -3.5f, kHalf) + Rod({5, 4, 5}, {9, 45, 9}, 0.15f, kInk, 4))
                    .Turned(90.0f * corner++);
    }
    return roof.Shadowless();
}

Shape Lantern(Color paper) {
    const Shape globe = Disc(1, paper, 8).Upright().Scaled(0.9f, 1.15f, 1).Gradient(paper, kSand).Glowing();
    // The ink strip lies behind the globe and is taller than it, 2.7 against about 2.3, so only
    // its ends show, as caps.
    return (globe + Painting(Rect({0.9f, 2.7f}, kInk)).At(0, 0, 0.1f)).Shadowless();
}

Shape Bay(int index, Audience& audience) {
    const float yaw = 360.0f * index / kBays;
    Shape bay = Painting(Stripes({BayWidth(kRail), 2.4f}, 9, {kLacquer, kPanel})).At(0, 1.2f, kRail) +
                Panel({BayWidth(kRail), 0.45f}, kInk, kInk).At(0, 2.4f, kRail);
    for (int row = 0; row < kRows; ++row) {
        const float radius = kRail + 1.2f + row * kRowDepth, seat = 1.9f + row * kRowRise;
        const float behind = radius + kRowDepth / 2;
        // Each back panel rises 0.6 above the next row's seat and hides its edge: for row 0 it is
        // 4.9 tall and row 1 sits at 4.3.
        bay += Panel({BayWidth(behind), seat + kRowRise + 0.6f}, kGloom, Rgb(0x96342F)).At(0, 0, behind);
        // The near side is mostly behind the camera.
        if (row > 1 && std::abs(index - kBays / 2) <= 2) continue;
        // Rounds down, giving 4 seats in the first row and 5 in the last. Staying below 10 keeps
        // the spectators' numbers distinct, since rows are 10 apart and bays 100.
        const int seats = int(BayWidth(radius) / 3.2f);
        for (int i = 0; i < seats; ++i) {
            // Odd rows shift by 0.3 of a seat, so heads appear between those in front.
            const float x = BayWidth(radius) * ((i + 0.35f + 0.3f * (row % 2)) / seats - 0.5f);
            audience += Spectator(100 * index + 10 * row + i, kGloom, 0.22f + 0.08f * row)
                            .At(x, seat, radius)
                            .Turned(yaw);
        }
    }
    const float width = BayWidth(kWall);
    bay += Panel({width, 60}, Rgb(0xB8583A), Rgb(0x1C0C1E)).At(0, 0, kWall) +
           Panel({1.4f, 60}, kLacquer, kGloom).At(width / 2 - 0.7f, 0, kWall - 0.4f).MirroredX() +
           Panel({width, 1}, kGloom, kLacquer).At(0, 23, kWall - 0.6f);
    for (int i = -1; i <= 1; ++i) {
        bay += Banner(Darker(Cycle(kBrights, 3 * index + i), 0.12f),
                      (3 * index + i) % 7 == 3 ? kLacquer : kPanel)
                   .At(6.4f * i, 23, kWall - 1);
    }
    bay += Lantern(kOrange).Repeated(4, {width / 4.1f, 0, 0}).At(0, 25.5f, kWall - 1.5f);
    return bay.Turned(yaw);
}

Model BuildHall() {
    Scenery scenery{{-22, -22}, {22, 24}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-45, 2, -70}, {45, 45, 30}});
    scenery += Rays(90, 24, Rgb(0xA8362F), Rgb(0x962C2E), kGloom) +
               Checker({38, 38}, 8, 8, {Rgb(0xA9B860), Rgb(0x94A652)}).Up(kLayer) +
               Border(RoundedRect({39, 39}, 0.5f, 1), 0.8f, kInk).Up(2 * kLayer);
    scenery += Mound() + HangingRoof().Up(kSumoRingHeight + 15.4f);
    scenery += BigDrum().Turned(25).At(11, 0, 19).MirroredX() +
               Block({2.4f, 0.4f, 2.4f}, kCurtain).Repeated(2, {16, 0, 0}).Ring(4, 17.2f);
    Audience audience;
    for (int bay = 0; bay < kBays; ++bay) scenery += Bay(bay, audience);
    Model model = scenery.Bake();
    audience.AddTo(model);
    return model;
}

const Recipe kHall{"models/stages/sumo_hall.glb", BuildHall};

}  // namespace
}  // namespace brawn::art
