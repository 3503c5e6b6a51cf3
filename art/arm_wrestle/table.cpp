// The arm-wrestling table. The player stands on its -x side, and pins toward +z.

#include "art/kit/recipe.h"
#include "art/kit/shapes.h"
#include "content/bouts/arm_wrestle_fit.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

using namespace arm_wrestle;
using namespace palette;

// Multiplies the measures of the fit header into the units of this model, so the top, the elbow
// pads and the pegs move along with the game's own numbers. The plain literals below are already
// in model units and do not follow it.
constexpr float kScale = 4;
constexpr float kTop = kTableTop * kScale;
constexpr Color kWood = Rgb(0xC9803F), kDarkWood = Rgb(0x8A4F2A), kSteel = Rgb(0xC9CFE6);

/// One wrestler's elbow pad and peg, and the pad that he pins on.
Shape Fittings(Color color) {
    const Shape peg =
        Cylinder(0.13f, 0.8f, kSteel) + Sphere(0.2f, color).Up(0.85f) + Cylinder(0.24f, 0.08f, kInk);
    return (Box({0.8f, 0.3f, 0.9f}, color, 0.11f).At(-kElbowOff * kScale, 0, 0) +
            Box({0.9f, 0.34f, 0.7f}, color, 0.11f).At(0.1f, 0, 1.45f) +
            peg.At(-kPegBack * kScale, 0, kPegAcross * kScale))
        .Up(kTop);
}

Shape Table() {
    // Heights count down from kTop and name undersides. This slab ends at kTop - 0.02, the
    // sand-coloured sheet at kTop + 0.01, so the sheet shows by 0.03. The apron ends at kTop - 0.4
    // and overlaps the slab, which leaves no gap.
    Shape table = Box({2.6f, 0.42f, 4.2f}, kWood, 0.12f).Up(kTop - 0.44f);
    table += Box({2.3f, 0.06f, 3.9f}, kSand, 0.02f).Up(kTop - 0.05f);
    table += Box({2.2f, 0.55f, 3.8f}, kDarkWood, 0.08f).Up(kTop - 0.95f);
    table += (Box({0.4f, kTop - 0.5f, 0.4f}, kWood, 0.08f) + Box({0.52f, 0.3f, 0.52f}, kInk, 0.08f))
                 .At(0.85f, 0, 1.65f)
                 .Corners();
    table += Box({1.6f, 0.25f, 0.22f}, kDarkWood, 0.06f).At(0, 0.9f, 1.65f).MirroredZ();
    table += Box({0.25f, 0.22f, 3.3f}, kDarkWood, 0.06f).Up(0.9f);
    table += (Extrude(Circle(0.56f), 0.12f, kVideo, 0.03f) + Extrude(Star(0.46f, 0.21f), 0.24f, kCoin, 0.03f))
                 .At(0, kTop - 0.72f, -2.12f);
    // A half turn, not a mirror image: the second pin pad goes from z 1.45 to -1.45, so both
    // wrestlers pin toward their own same hand.
    return table + Fittings(kPlayer) + Fittings(kDanger).Turned(180);
}

const Recipe kTable{"models/arm_wrestle_table.glb", [] { return ToModel("Table", Table()); }};

}  // namespace
}  // namespace brawn::art
