/*
 * Lays out one fixed skeleton as a table of joints and builds a bare model from it. The right side
 * is written out once as constants and the left is mirrored from them, so the two sides can't
 * drift apart. `Bones` hands out the table, which is indexed by `Bone`; `Opposite` relies on the
 * order of the enum, and `SkeletonModel` turns the table's model-space positions into
 * parent-relative nodes.
 */
#include "art/kit/skeleton.h"

namespace brawn::art {
namespace {

// 17 - 6 = 11. This works as an offset only while both sides list the same bones in the same
// order, with the right side straight after the left.
constexpr int kBonesPerSide = RightShoulder - LeftShoulder;

// The joints of the right side.
constexpr Vec3 kCollar{0.05f, 1.36f, 0};
// Shoulder to elbow goes 0.20 out and 0.20 down, which is the 45 degrees of the bind pose; moving
// one joint alone bends the arm.
constexpr Vec3 kShoulder{0.25f, 1.33f, -0.01f};
constexpr Vec3 kElbow{0.45f, 1.13f, -0.03f};
constexpr Vec3 kWrist{0.64f, 0.94f, 0};
constexpr Vec3 kKnuckles{0.725f, 0.855f, 0};
constexpr Vec3 kFingerMiddle{0.765f, 0.815f, 0};
constexpr Vec3 kThumb{0.66f, 0.90f, 0.05f};
constexpr Vec3 kHip{0.115f, 0.78f, 0};
constexpr Vec3 kKnee{0.15f, 0.44f, 0.02f};
constexpr Vec3 kAnkle{0.17f, 0.11f, -0.02f};
constexpr Vec3 kBall{0.17f, 0.03f, 0.13f};

constexpr Vec3 Left(Vec3 right) {
    return {-right.x, right.y, right.z};
}

}  // namespace

const std::array<BoneInfo, kBoneCount>& Bones() {
    // Rows must stand in the order of the enum, since a row's index is its `Bone` value. Parents
    // come before their children.
    static constexpr std::array<BoneInfo, kBoneCount> kBones{{
        {"Root", -1, {0, 0, 0}},
        {"Hips", Root, {0, 0.82f, 0}},
        {"Spine", Hips, {0, 0.96f, -0.01f}},
        {"Chest", Spine, {0, 1.14f, -0.01f}},
        {"Neck", Chest, {0, 1.41f, -0.02f}},
        {"Head", Neck, {0, 1.53f, 0}},
        {"LeftShoulder", Chest, Left(kCollar)},
        {"LeftArm", LeftShoulder, Left(kShoulder)},
        {"LeftForeArm", LeftArm, Left(kElbow)},
        {"LeftHand", LeftForeArm, Left(kWrist)},
        {"LeftFingers", LeftHand, Left(kKnuckles)},
        {"LeftFingerTips", LeftFingers, Left(kFingerMiddle)},
        {"LeftThumb", LeftHand, Left(kThumb)},
        {"LeftThigh", Hips, Left(kHip)},
        {"LeftShin", LeftThigh, Left(kKnee)},
        {"LeftFoot", LeftShin, Left(kAnkle)},
        {"LeftToes", LeftFoot, Left(kBall)},
        {"RightShoulder", Chest, kCollar},
        {"RightArm", RightShoulder, kShoulder},
        {"RightForeArm", RightArm, kElbow},
        {"RightHand", RightForeArm, kWrist},
        {"RightFingers", RightHand, kKnuckles},
        {"RightFingerTips", RightFingers, kFingerMiddle},
        {"RightThumb", RightHand, kThumb},
        {"RightThigh", Hips, kHip},
        {"RightShin", RightThigh, kKnee},
        {"RightFoot", RightShin, kAnkle},
        {"RightToes", RightFoot, kBall},
    }};
    return kBones;
}

Bone Opposite(Bone bone) {
    // Everything ahead of `LeftShoulder` lies on the middle line.
    if (bone < LeftShoulder) return bone;
    // `LeftHand` is 9 and becomes 20, `RightHand`; 20 - 11 leads back.
    return static_cast<Bone>(bone < RightShoulder ? bone + kBonesPerSide : bone - kBonesPerSide);
}

Model SkeletonModel() {
    Model model;
    for (const BoneInfo& bone : Bones()) {
        const Vec3 origin = bone.parent < 0 ? Vec3{0} : Bones()[bone.parent].position;
        // The node's number is read before the node is pushed, so it is this bone's own index. As
        // no bone is rotated in the bind pose, moving by the negated position is the whole inverse
        // of the bind transform.
        model.joints.push_back({int(model.nodes.size()), Transform{-bone.position}.Matrix()});
        // Nodes are placed relative to their parent: the head, at 1.53 above a neck at 1.41, gets
        // 0.12.
        model.nodes.push_back({bone.name, bone.parent, {bone.position - origin}});
    }
    return model;
}

}  // namespace brawn::art
