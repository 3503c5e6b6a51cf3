#pragma once

// The solver's limbs. Only right ones are solved: a left limb is the right limb of the mirrored pose.

#include "art/kit/pose_solver.h"

namespace brawn::art {

inline Vec3 BindPosition(Bone bone) {
    return Bones()[bone].position;
}

inline Quat About(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// The unit vector of the part of `vector` that is square to the unit `axis`.
inline Vec3 Across(Vec3 vector, Vec3 axis) {
    return Normalized(vector - axis * glm::dot(vector, axis));
}

/// Two bones and the hinge between them.
struct Limb {
    Vec3 joint;
    Vec3 end;
    /// The turns from the bind pose.
    Quat upper;
    Quat lower;
};

/// Bends the bone `first` and its child so that they run from `start` to `target`, or as near as they reach,
/// with the joint toward `pole`. `bindPole` is where the joint points in the bind pose; `extra` lengthens the
/// second bone.
Limb Reach(Bone first, Vec3 bindPole, Vec3 start, Vec3 target, Vec3 pole, float extra = 0);

/// Sets the bones from the right shoulder to the thumb.
void SolveRightArm(const Pose& pose, SolvedPose& solved);

}  // namespace brawn::art
