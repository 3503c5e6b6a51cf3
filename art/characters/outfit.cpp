/*
 * Dresses a figure in the plain kit. Each function describes one garment as a region, a slot, a
 * thickness and trims, and `Dress` hands them to `Wear` one after another on the same figure. The
 * order matters, because a garment is cut from the skin that the earlier ones have left.
 */
#include "art/characters/outfit.h"

#include "art/characters/anatomy.h"
#include "art/characters/garment.h"

namespace brawn::art {
namespace {

Garment Shorts(BodyType type) {
    const bool heavy = type == BodyType::Heavy;
    const float hem = type == BodyType::Fighter ? 0.61f : 0.57f;
    // A heavy's waistband dips under his belly.
    const Vec3 tilt{0, 1, heavy ? 0.2f : 0.06f};
    const float waist = heavy ? 0.94f : 0.925f, band = heavy ? 0.1f : 0.05f;
    // The beginner has yet to grow into his.
    const float slack = type == BodyType::Fighter ? 0.022f : 0;
    // The trims are the waistband, a strip 0.022 tall at the hem, and a stripe 0.04 wide down the
    // outer side.
    return {
        .region = {sdf::HalfSpace({0, waist, 0}, tilt), Above(hem), Within(0.45f)},
        .slot = kKitSlot,
        .thickness =
            [=](Vec3 at) {
                // The slack begins at a height of 0.82 and is full at the hem: 0.009 there grows
                // to 0.031 on the lanky body. The huge one fills the shorts evenly.
                return Vec2{0.009f + slack * InverseLerp(0.82f, hem, at.y), 0.009f};
            },
        .trims = {{sdf::HalfSpace({0, waist - band, 0}, -tilt)},
                  {Below(hem + 0.022f)},
                  {sdf::HalfSpace({0.13f, 0, 0}, -kRight), sdf::HalfSpace({0, 0, 0.02f}, kForward),
                   sdf::HalfSpace({0, 0, -0.02f}, -kForward)}},
    };
}

Garment Top() {
    return {.region = {Above(1.1f), Below(1.48f), Within(0.28f), Around({0.27f, 1.37f}, {0.11f, 0.18f}),
                       Around({0, 1.48f}, {0.092f, 0.135f})},
            .slot = kKitSlot,
            .thickness = Even(0.007f),
            .trims = {{Below(1.135f)}}};
}

// The opening rises toward the front, from 0.145 at z = 0 to 0.175 at z = 0.2. The trims are the
// sole and the toe cap.
Garment Shoes() {
    return {.region = {sdf::HalfSpace({0, 0.145f, 0}, {0, 1, -0.15f})},
            .slot = kShoeSlot,
            .thickness = Even(0.004f),
            .trims = {{Below(0.035f)}, {sdf::HalfSpace({0, 0.06f, 0.185f}, {0, -0.4f, -1})}}};
}

// The region includes the whole foot, so the shoes must be worn first; the socks then get the skin
// between the shoe and 0.215.
Garment Socks() {
    return {.region = {Below(0.215f)}, .slot = kTrimSlot, .thickness = Even(0.004f)};
}

// A band 0.06 long that ends 0.005 before the wrist.
Garment Wristbands() {
    return {.region = {[](Vec3 at) { return ToArm(at).x - (kWristAlong - 0.005f); },
                       [](Vec3 at) { return kWristAlong - 0.065f - ToArm(at).x; },
                       sdf::HalfSpace({0.5f, 0, 0}, -kRight)},
            .slot = kTrimSlot,
            .thickness = Even(0.011f)};
}

}  // namespace

void Dress(Figure& figure, BodyType type) {
    for (const Garment& garment : {Shorts(type), Shoes(), Socks(), Wristbands()}) Wear(figure, garment);
    if (type == BodyType::Woman) Wear(figure, Top());
}

}  // namespace brawn::art
