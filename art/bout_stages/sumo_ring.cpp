/*
 * Shapes the ring's markings and straw bales, and the banner and drum that stand around it. The
 * ring is one half-disc design made twice in different colours, with the second turned to face the
 * first and a line laid over the seam. Flat parts are drawn on the floor and raised in small steps
 * so that they do not flicker.
 */
#include "art/bout_stages/sumo_ring.h"

#include "art/kit/props/paints.h"
#include "art/stages/stagecraft.h"
#include "content/stages/bout_stages.h"

namespace brawn::art {
namespace {

/// The half of a circle that lies at +x.
Outline HalfCircle(float radius) {
    constexpr int kSteps = 20;
    Outline half;
    // Runs from (0, radius) through (radius, 0) to (0, -radius); the outline's closing edge is the
    // diameter.
    for (int i = 0; i <= kSteps; ++i)
        half.push_back(radius * Vec2{std::sin(kPi * i / kSteps), std::cos(kPi * i / kSteps)});
    return half;
}

Shape Half(Color sand, Color team) {
    // Points toward -x, to the middle of the ring, and still does so once the other half is turned
    // round.
    const Shape chevron = Decal({{0, -1.5f}, {0.8f, -1.5f}, {-0.4f, 0}, {0.8f, 1.5f}, {0, 1.5f}, {-1.2f, 0}},
                                Lighter(team, 0.75f));
    return Decal(HalfCircle(kSumoRingRadius), team).Up(kLayer) +
           Decal(HalfCircle(kSumoRingRadius - 1.3f), Lerp(sand, Lighter(team, 0.1f), 0.85f)).Up(2 * kLayer) +
           Rect({0.5f, 4}, kWhite).At(2.2f, 3 * kLayer, 0) +
           chevron.Repeated(2, {1.7f, 0, 0}).At(6.6f, 3 * kLayer, 0);
}

}  // namespace

Shape SumoRing(Color sand) {
    constexpr Color kStraw = Rgb(0xF7DC8C);
    const Shape bale = Lathe({{0.2f, -1.4f}, {0.45f, -1.05f}, {0.45f, 1.05f}, {0.2f, 1.4f}}, kStraw, 5) +
                       Cylinder(0.5f, 0.25f, kSoil, 5).Up(1.25f);
    return Half(sand, kDanger) + Half(sand, kPlayer).Turned(180) +
           Rect({0.35f, 2 * kSumoRingRadius}, kWhite).Up(4 * kLayer) +
           bale.Sideways().Up(0.1f).Ring(26, kSumoRingRadius + 0.3f);
}

Shape Banner(Color cloth, Color crest) {
    const Shape cut = Decal({{-2, 0}, {-2, -11}, {0, -9.5f}, {2, -11}, {2, 0}}, cloth);
    const Shape marks = Disc(1.4f, crest, 12).At(0, 0, -6.6f) + Rect({4, 0.5f}, crest).At(0, 0, -0.9f) +
                        Rect({1.9f, 0.35f}, crest).Repeated(3, {0, 0, 0.8f}).At(0, 0, -3.2f);
    // Painting stands the flat drawing up, so -z becomes down. The star has the cloth's colour and
    // lies over the crest, like a hole cut in it.
    return Painting(cut + marks.Up(0.08f) + Decal(Star(1.1f, 0.55f), cloth).At(0, 0.16f, -6.6f));
}

Shape BigDrum() {
    const Shape shell =
        Lathe({{1.8f, -1.6f}, {2.25f, -0.6f}, {2.25f, 0.6f}, {1.8f, 1.6f}}, Rgb(0xC8402F), 12) +
        Cylinder(1.9f, 0.3f, kSand, 12).Up(1.6f) + Cylinder(1.9f, 0.3f, kSand, 12).Up(-1.9f) +
        Decal(Star(1.3f, 0.6f), kDanger).Up(1.95f);
    // The drum is built along y and tipped over so that its skins face along z.
    return shell.Upright().Up(4) + Block({0.5f, 3, 2.4f}, kInk).At(1.5f, 0, 0).MirroredX();
}

}  // namespace brawn::art
