// Modelled about the middle of the cranium, a ball of radius 0.17 that faces +z.

#include "art/kit/recipe.h"
#include "art/kit/shapes.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

using namespace palette;

constexpr int kSides = 16;
constexpr Color kSteel = Rgb(0xB9C6DE), kLeather = Rgb(0xC98444), kBlack = Rgb(0x3A3560);

// Everything is drawn in hundredths of the model's unit.
constexpr float kUnit = 0.01f;

// The sphere has radius 1, so the scale factors are the radii themselves.
Shape Oval(Vec3 radii, Color color) {
    return Sphere(1, color, 8).Scaled(radii.x, radii.y, radii.z);
}
// The radius is the outer one; the wall goes 4 inwards. The headband's 18.6 therefore has its
// inner face at 14.6, hidden inside the head's 17.
Shape Band(float radius, float height, Color color) {
    return Lathe({{radius - 4, 0}, {radius, 0}, {radius, height}, {radius - 4, height}}, color, kSides);
}
// A radius of 20 clears the head by 3. Bands and badges on the hats are placed against this
// figure, so a change here moves them in or out of the surface.
Shape Bowl(Color color) {
    return Lathe({{0, 0}, {20, 0}, {20, 6}, {18, 12}, {12, 17}, {0, 19}}, color, kSides);
}
/// Pushed back off the brows.
Shape Worn(const Shape& hat) {
    // Hats are modelled with the rim at y = 0 and tilted before they are lifted, so they tip about
    // the middle of the rim.
    return hat.Turned(-11, 0, 0).At(0, 7.5f, 0.5f);
}

Shape Cap() {
    // The peak is a whole disc reaching from z = 4 to 34. The bowl hides the part within 20, and
    // the rest shows as the peak.
    const Shape peak = Cylinder(15, 2, kCoin, 12).Scaled(1.1f, 1, 1).At(0, 0, 19);
    return Worn(Bowl(kDanger) + peak + Sphere(2.6f, kCoin, 6).Up(19) +
                Extrude(Star(6, 2.8f), 2, kWhite).Turned(-18, 0, 0).At(0, 9, 19.3f));
}

Shape Headband() {
    const Shape tail = Tube(Spline({{0, 2, -19}, {6, 0, -25}, {11, -12, -26}}, 3), 3, kDanger, 5, 1.2f);
    // The band sits lower than a hat, so it has its own tilt and lift and doesn't go through Worn.
    return (Band(18.6f, 5.5f, kDanger) + Oval({3.6f, 2.6f, 1}, kWhite).At(0, 2.8f, 18.6f) +
            Sphere(4, kDanger, 6).At(0, 2.5f, -20) + tail.MirroredX())
        .Turned(-12, 0, 0)
        .At(0, 6, 0.5f);
}

Shape Viking() {
    // The horn starts at x = 16, inside the bowl, so its open root is out of sight.
    const Shape horn = Tube(Spline({{16, 8, 0}, {28, 13, 0}, {30, 29, 2}}, 3), 6, kPanel, 7, 0.7f);
    return Worn(Bowl(kSteel) + Band(21.2f, 5, kLeather) + horn.MirroredX() + Cone(3.5f, 7, kCoin, 6).Up(18) +
                Cone(1.8f, 2, kCoin, 4).Turned(90, 0, 0).Up(2.5f).Ring(8, 21));
}

Shape Cowboy() {
    // The brim curls up with the cube of the distance sideways: 11 at x = 35 but only about 1.4 at
    // 17.5, so it stays flat near the head. The points at 27 lie on a straight stretch of the
    // profile and are there to give the bend vertices to work on.
    const Shape brim =
        Lathe({{0, 0}, {20, 0}, {27, 0}, {35, 0}, {35, 2}, {27, 2}, {19, 2}}, kLeather, kSides)
            .Warped([](Vec3 at) { return at + kUp * (std::pow(std::abs(at.x) / 35, 3.0f) * 11); });
    return Worn(brim + Lathe({{19.5f, 1}, {18.5f, 15}, {14, 23}, {8, 23}, {0, 20}}, kLeather, kSides) +
                Band(20.3f, 5, Rgb(0x6B3A26)).Up(2) + Extrude(Star(5, 2.4f), 2, kCoin).At(0, 6, 20.5f));
}

Shape TopHat() {
    return Worn(Cylinder(28, 2, kBlack, kSides) + Cone(18.5f, 29, kBlack, kSides, 21) +
                Band(20.2f, 7, kVideo).Up(2));
}

Shape Crown() {
    const Shape point =
        Cone(6.5f, 13, kCoin, 4).Scaled(1.15f, 1, 0.4f).Up(7) + Sphere(2.2f, kPanel, 5).Up(20);
    // At 0.93 the lining's radius is 18.6, which keeps it within the band's 20.5. Points and
    // jewels both come in rings of seven, so each jewel sits below a point; change both counts
    // together.
    return Worn(Bowl(Rgb(0xD9304F)).Scaled(0.93f) + Band(20.5f, 8, kCoin) +
                point.Turned(10, 0, 0).Ring(7, 17.6f) + Sphere(2.8f, kPlayer, 5).Up(4).Ring(7, 20));
}

/// Lays what faces +z on the face, `yaw` degrees from the nose.
Shape OnFace(const Shape& shape, float yaw, float y = 0) {
    // The shape is pushed out first and turned afterwards, so it swings round the head and still
    // faces outwards. At a yaw of 22 it ends up near x = 6.7, z = 16.5.
    return shape.At(0, y, 17.8f).Turned(yaw);
}

Shape Shades() {
    const Shape lens = Oval({6, 4.8f, 1.2f}, kInk) +
                       Torus(5.6f, 0.7f, kCoin, 10, 4).Upright().Scaled(1.05f, 0.85f, 1) +
                       Rod({-2, -1, 1.2f}, {0.5f, 2.5f, 1.2f}, 0.5f, kWhite, 4);
    // Lens and arm are mirrored as a pair; the bridge crosses the middle and is added once, after
    // that.
    return (OnFace(lens.At(0, 0, 0.5f), 22, 0.5f) + Rod({12, 2, 14.5f}, {17.8f, 1, 1}, 0.7f, kCoin, 4))
               .MirroredX() +
           Rod({-2, 2, 19}, {2, 2, 19}, 0.7f, kCoin, 4);
}

Shape Hoops() {
    return Torus(4.6f, 1, kCoin, 10, 4).Upright().Turned(25).At(18.5f, -11, 1).MirroredX();
}

Shape EyePatch() {
    // The same 22 degrees as a lens of the shades, but without the mirror, so only one eye is
    // covered.
    return OnFace(Oval({5.2f, 5.2f, 1.4f}, kInk), 22) +
           Torus(17.5f, 0.8f, kInk, kSides, 4).Turned(0, 0, -28).Up(4.5f);
}

Shape WarPaint() {
    // A flattened oval stands in for paint. Setting it back 0.7 brings its front to 18 instead of
    // 18.7, close to the skin.
    const Shape stripe = Oval({4, 1, 0.9f}, kWhite);
    return (OnFace(stripe.At(0, 0, -0.7f), 33, -5.3f) +
            OnFace(stripe.Painted(kDanger).At(0, 0, -0.7f), 35, -7.8f))
        .MirroredX();
}

Shape Monocle() {
    return OnFace(Torus(5, 0.9f, kCoin, 12, 4).Upright(), -22) +
           Tube(Spline({{-11, -2, 15}, {-15, -13, 11}, {-17, -7, 2}}), 0.5f, kCoin, 4);
}

const Recipe kHeadGear{"models/characters/head_gear.glb", [] {
                           const std::pair<const char*, Shape> pieces[] = {
                               {"Cap", Cap()},           {"Headband", Headband()}, {"Viking", Viking()},
                               {"Cowboy", Cowboy()},     {"TopHat", TopHat()},     {"Crown", Crown()},
                               {"Shades", Shades()},     {"Hoops", Hoops()},       {"EyePatch", EyePatch()},
                               {"WarPaint", WarPaint()}, {"Monocle", Monocle()}};
                           Model model;
                           // Each piece becomes a node under its own name. Scaling comes last,
                           // turning the hundredths used above into model units: 17.8 becomes
                           // 0.178.
                           for (const auto& [name, shape] : pieces) AddNode(model, name, shape.Scaled(kUnit));
                           return model;
                       }};

}  // namespace
}  // namespace brawn::art
