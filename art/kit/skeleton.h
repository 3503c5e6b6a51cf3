#pragma once

// The one skeleton that every body is bound to and every clip moves.
//
// It stands at the origin, 1.88 units tall, facing +z with its right hand toward +x. In the bind pose the
// arms hang 45 degrees out with the palms toward the thighs and the thumbs forward, and no bone is rotated:
// every bone's axes are the model's.

#include <array>

#include "engine/assets/model.h"

namespace brawn::art {

enum Bone : int {
    Root,  ///< On the ground. Its movement is the root motion.
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    LeftFingers,  ///< The four fingers bend together: here at the knuckles, and again at the next bone.
    LeftFingerTips,
    LeftThumb,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    RightFingers,
    RightFingerTips,
    RightThumb,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    kBoneCount
};

struct BoneInfo {
    const char* name;
    /// -1 for the root.
    int parent;
    /// The joint in the bind pose, in the model's space.
    Vec3 position;
};

const std::array<BoneInfo, kBoneCount>& Bones();

/// The same bone on the other side; a bone of the middle is its own.
Bone Opposite(Bone bone);

/// A model of the bones alone, in the bind pose. Node and joint numbers are both the `Bone` values.
Model SkeletonModel();

}  // namespace brawn::art
