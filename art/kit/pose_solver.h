#pragma once

// Turns a `Pose` into bones. Clips need none of this; it is for the builder, and for placing props in hands.

#include <array>

#include "art/kit/pose.h"
#include "art/kit/skeleton.h"

namespace brawn::art {

/// Where `Arm::hand` is from the RightHand bone, in that bone's space. Negate x for the left.
inline constexpr Vec3 kGripFromWrist{0.046f, -0.11f, 0};

struct SolvedPose {
    /// In the model's space.
    Vec3 hips{0};
    /// Each relative to its parent.
    std::array<Quat, kBoneCount> rotations;
    /// How far the worst held hand and the worst planted foot fall short of their places.
    float handMiss = 0;
    float footMiss = 0;
};

SolvedPose Solve(const Pose& pose);

/// Carries points given as if the body stood upright to where the pose's chest takes them, before `spin`.
Transform ChestSpace(const Pose& pose);

/// The right arm part of the way between two poses.
Arm BlendRightArm(const Pose& from, const Pose& to, float t);

}  // namespace brawn::art
