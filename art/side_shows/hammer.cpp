// The strength tester's mallet.

#include "art/kit/recipe.h"
#include "art/kit/shapes.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

using namespace palette;

/// Held at the origin, with its handle along y and its faces along z.
Model BuildHammer() {
    const Shape head = Cylinder(0.75f, 2, kDanger, 14, 0.15f) +
                       Cylinder(0.82f, 0.3f, kCoin, 14, 0.08f).Repeated(2, {0, 1.3f, 0}).Up(0.85f);
    const Shape handle =
        Capsule({0, -1, 0}, {0, 3, 0}, 0.17f, Rgb(0xD9A066)) + Sphere(0.27f, kCoin).Up(-1.1f);
    Model model;
    AddNode(model, "Hammer", handle + head.Up(-1).Upright().Up(3));
    return model;
}

const Recipe kHammer{"models/hammer.glb", BuildHammer};

}  // namespace
}  // namespace brawn::art
