#pragma once

// The body below the head, as a solid that grows with its muscle.

#include "art/kit/sdf.h"
#include "content/characters/character_look.h"

namespace brawn::art {

/// The muscle weight of an `Anatomy` at growth 1.
inline constexpr float kHugeWeight = 140;

/// Bodies are sculpted with the arms this many degrees above the skeleton's rest, so that the biggest arms
/// and backs do not grow together.
inline constexpr float kArmLift = 20;

/// From the model's space, on either side, to the arm's: x runs from the shoulder to the fingertips, y out of
/// the back of the hand, and z is the model's.
Vec3 ToArm(Vec3 point);
/// To the model's space, on the right side.
Vec3 FromArm(Vec3 point);

/// Joints, along the arm's x.
inline constexpr float kElbowAlong = 0.283f;
inline constexpr float kWristAlong = 0.552f;
inline constexpr float kKnucklesAlong = 0.672f;
inline constexpr float kFingerMiddleAlong = 0.728f;
inline constexpr float kFingerSpacing = 0.039f;

/// The right half of a body; the left is its mirror image.
struct Anatomy {
    /// `growth` is 0 for lanky and 1 for huge.
    Anatomy(BodyType type, float growth);

    /// The distance to the whole body.
    float operator()(Vec3 point) const;

    sdf::Clay torso;
    sdf::Clay leg;
    /// These two in the arm's space.
    sdf::Clay arm;
    sdf::Clay thumb;
};

}  // namespace brawn::art
