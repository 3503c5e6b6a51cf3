// The slap table, narrow enough to reach across.

#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/shapes.h"

namespace brawn::art {
namespace {

Model Table() {
    constexpr float kTop = 2.65f;
    // kTop is the underside of the planks: the legs reach it and the frame, 0.55 high, is raised
    // by kTop - 0.55 to end there too. With planks 0.35 thick, the playing surface lies at 3.
    Shape table = Box({0.4f, kTop, 0.4f}, kBark, 0.08f).At(0.45f, 0, 1.6f).Corners() +
                  Box({0.9f, 0.25f, 0.2f}, kSoil, 0.05f).At(0, 0.6f, 1.6f).MirroredZ() +
                  Box({1.2f, 0.55f, 3.5f}, kSoil, 0.05f).Up(kTop - 0.55f);
    for (const int plank : {-1, 0, 1}) {
        // Only plank 0 tests false, so the middle one is lighter.
        table +=
            Box({0.5f, 0.35f, 4.2f}, plank ? kWood : Lighter(kWood, 0.2f), 0.07f).At(0.5f * plank, kTop, 0);
    }
    table += Sphere(0.07f, kIron, 6).Repeated(3, {0.5f, 0, 0}).At(0, kTop + 0.35f, 1.7f).MirroredZ();
    const Shape badge =
        Extrude(Star(0.72f, 0.48f, 10), 0.1f, kCoin) + Lettering("SLAP", 0.27f, kInk).At(0, 0, -0.07f);
    table += badge.At(0, kTop - 0.7f, -1.9f);
    return ToModel("WoodTable", table);
}

const Recipe kTable{"models/slap_table.glb", Table};

}  // namespace
}  // namespace brawn::art
