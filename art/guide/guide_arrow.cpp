/*
 * Builds a flat arrow from three stacked copies of one outline. The widest is the lowest, so ink
 * and then white show as rims round the painted core.
 */
#include "art/kit/recipe.h"
#include "art/kit/shapes.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

/// Lying flat about its middle, and pointing along +z. `grown` widens it all round.
Shape Layer(float grown, float height, Color color) {
    // The barbs and tip move out by more than `grown`, as sharp corners must for an even rim: 0.26
    // takes the tip from 1.4 to 1.816.
    const float tail = -1.3f - grown, shaft = 0.42f + grown, neck = 0.05f - grown,
                barb = 1.05f + 2.2f * grown;
    return Slab({{-shaft, tail},
                 {shaft, tail},
                 {shaft, neck},
                 {barb, neck},
                 {0, 1.4f + 1.6f * grown},
                 {-barb, neck},
                 {-shaft, neck}},
                height, color, 0.06f);
}

Model BuildArrow() {
    const auto shine = [](Vec3 p) {
        return Lerp(palette::kGo, Rgb(0xC8FF5A), InverseLerp(-1.3f, 1.4f, p.z));
    };
    const Shape arrow = Layer(0.26f, 0.34f, palette::kInk) + Layer(0.15f, 0.48f, kWhite) +
                        Layer(0, 0.66f, kWhite).Painted(shine);
    return ToModel("GuideArrow", arrow.Up(-0.3f));
}

const Recipe kArrow{"models/guide_arrow.glb", BuildArrow};

}  // namespace
}  // namespace brawn::art
