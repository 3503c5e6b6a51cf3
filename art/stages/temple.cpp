// A mountain temple in spring: a gate, a pagoda and a courtyard strewn with petals.

#include "art/kit/props/nature.h"
#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "content/stages/arena.h"

namespace brawn::art {
namespace {

constexpr Color kLacquer = Rgb(0xE8402F), kTiles = Rgb(0x2B7F8C), kPale = Rgb(0xFFD9E8);

Shape Courtyard() {
    Shape yard = Disc(280, Rgb(0x86CF7A), 16) +
                 Checker({60, 72}, 15, 18, {Rgb(0xD9D2CC), Rgb(0xC6C0C4)}).At(0, kLayer, -12);
    yard += Disc(11, kLacquer, 40).Up(2 * kLayer) + Disc(10.2f, Rgb(0xF6E6C4), 40).Up(3 * kLayer);
    // Five stretched discs make a flower. Each reaches from 0.7 to 6.7 out, so the gold disc of
    // radius 1.5 covers their inner ends.
    yard += (Border(Circle(8.8f, 40), 0.25f, kTiles) +
             Disc(2.5f, kBlossom, 14).Scaled(0.8f, 1, 1.2f).Ring(5, 3.7f))
                .Up(4 * kLayer) +
            Disc(1.5f, kCoin).Up(5 * kLayer);
    // Petals lie at 7 * kLayer, above all the paving, within 24 of the middle across and 20 in
    // depth.
    for (int i = 0; i < 220; ++i)
        yard += Disc(0.3f, i % 3 ? kPink : kBlossom, 4)
                    .Scaled(0.6f, 1, 1)
                    .Turned(37.0f * i)
                    .At(24 * Scatter(i, 1), 7 * kLayer, 20 * Scatter(i, 2));
    return yard;
}

Shape Gate() {
    const Shape post = Cylinder(0.8f, 15, kLacquer) + Cylinder(1.05f, 1.4f, kInk);
    const Shape lintel = Extrude(
        {{-11.5f, 2}, {-10.5f, 0.5f}, {-5, 0}, {5, 0}, {10.5f, 0.5f}, {11.5f, 2}, {5, 1.2f}, {-5, 1.2f}}, 2,
        kInk);
    // The cap reaches 0.7 + 0.8 = 1.5 above the lantern's centre. Hung at 10.6 it ends at 12.1,
    // just inside the beam that starts at 12.
    const Shape lantern =
        (Sphere(0.9f, kCoin, 8).Gradient(kOrange, kSand).Glowing() + Cylinder(0.35f, 0.8f, kInk, 6).Up(0.7f))
            .Shadowless();
    return post.At(7.5f, 0, 0).MirroredX() + Block({19, 1, 0.9f}, kLacquer).Up(12) +
           Block({20, 1, 1.5f}, kLacquer).Up(14.6f) + lintel.Up(15.4f) +
           Block({1.8f, 2.4f, 1.2f}, kCoin).Up(12.5f) + lantern.Repeated(4, {3.3f, 0, 0}).Up(10.6f);
}

Shape Pagoda(int storeys) {
    Shape pagoda = Block({24, 3, 24}, kStone);
    for (int i = 0; i < storeys; ++i) {
        // Half the width of a storey: 8, 6.9, 5.8, 4.7 and 3.6 for five of them. It turns negative
        // at the ninth, so eight is the limit.
        const float half = 8 - 1.1f * i;
        // A lathe of four sides is a square pyramid with its corners on the axes, and the turn of
        // 45 lines its edges up with the walls. Its radii run to the corners, so the eaves stand
        // out by 2.3 / 1.41, about 1.6 times half.
        const Shape roof =
            Lathe({{0, 0}, {half * 1.5f, 0}, {half * 2.3f, 1}, {half * 1.5f, 1.7f}, {0, 4.5f}}, kTiles, 4)
                .Faceted()
                .Turned(45);
        const Shape wall = Block({1, 5.5f, 0.6f}, kLacquer).Repeated(4, {half * 0.64f, 0, 0}) +
                           Block({2, 3.6f, 0.3f}, kInk).Up(1);
        pagoda +=
            (Block({2 * half, 5.5f, 2 * half}, kPanel) + wall.Ring(4, half) + roof.Up(5.3f)).Up(3 + 7.5f * i);
    }
    // For five storeys the spire starts at 41.5, inside the top roof, whose tip is at 42.8.
    return (pagoda + Cone(0.7f, 8, kCoin, 6).Up(4 + 7.5f * storeys)).Shadowless();
}

Shape Cherry(int seed) {
    Shape tree = Tube({{0, 0, 0}, {0.8f, 6, 0}, {-1, 12, 0}, {-4, 18, 0}}, 1.2f, kSoil, 6, 0.4f) +
                 Rod({0.5f, 8, 0}, {4, 16, 0}, 0.45f, kSoil);
    for (int i = 0; i < 6; ++i)
        tree += Blob(3.8f, kBlossom, seed + i)
                    .Scaled(1.15f, 0.8f, 1)
                    .Gradient(kPink, kPale)
                    .At(2.4f * i - 7, 17.5f + 3.4f * (i % 2), 2 * Scatter(i, seed));
    return tree;
}

Shape Peak(int seed, float height) {
    // The rock is cut off flat at radius 15, and the snow cone of radius 16 sits 1 lower to hide
    // the cut.
    const Shape rock = Cone(60, height, Rgb(0x7C8FD8), 9, 15).Gradient(Rgb(0xA9C8E0), Rgb(0x6A78D0)) +
                       Cone(16, height / 3, kWhite, 9).Up(height - 1);
    return rock.Roughened(2, seed).Faceted().Shadowless();
}

Model BuildTemple() {
    Scenery scenery{{-32, -16}, {32, 30}, {.sunDirection = kArenaSun}};
    scenery.SetViewpoints({{-32, 1, -70}, {32, 40, 22}});
    scenery += Courtyard() + Gate().At(0, 0, 24) + Pagoda(5).Turned(12).At(5, 0, 85) +
               Pagoda(2).Scaled(1.5f).At(0, 0, -100) + Pagoda(2).At(70, 0, 0).MirroredX();
    // The trunk leans towards -x. Turning the left tree by 180 makes both lean in over the gate.
    scenery += Cherry(1).At(17, 0, 27) + Cherry(9).Turned(180).At(-17, 0, 29);
    // The trees go in pairs at 48, 92 and 136 degrees to either side, which keeps the gate's view
    // and the side opposite it open.
    for (int i = 0; i < 6; ++i)
        scenery += Cherry(20 + i).Shadowless().At(0, 0, 48).Turned((i % 2 ? 1 : -1) * (48.0f + 44 * (i / 2)));
    for (int i = 0; i < 12; ++i)
        scenery += Peak(i, 58 + 14 * Scatter(i, 3)).At(0, 0, 200).Turned(30.0f * i - 7) +
                   Hill(26, 13, kDeepLeaf).Shadowless().At(0, 0, 125).Turned(30.0f * i + 12);
    const Shape lantern = Cone(1.1f, 3, kStone, 6, 0.5f) + Block({1.4f, 1.4f, 1.4f}, kCoin).Glowing().Up(3) +
                          Cone(1.8f, 1.3f, kStone, 6).Up(4.4f);
    scenery += lantern.At(10, 0, 14).MirroredX() + lantern.At(22, 0, -14).MirroredX();
    Audience audience;
    // A line of 54 has 16 places, and a gap of 13 empties the middle four, in front of the gate.
    audience.Surround({54, 38}, 400, kPale, 0.12f, 13);
    Model model = scenery.Bake();
    audience.AddTo(model);
    return model;
}

const Recipe kTemple{"models/stages/temple.glb", BuildTemple};

}  // namespace
}  // namespace brawn::art
