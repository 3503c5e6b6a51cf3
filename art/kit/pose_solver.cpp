/*
 * Turns a pose into a hip position and a rotation for each bone relative to its parent. `Solve`
 * sets the trunk first, then solves the right limbs of the mirrored pose, reflects them onto the
 * left, and solves the right limbs of the pose itself. Trunk, legs and `ChestSpace` all take the
 * hips from `HipsPosition`, so they agree on how far the body sinks. `Reach` is the two-bone
 * solver behind the limbs.
 */
#include "art/kit/pose_solver.h"

#include "art/kit/pose_limbs.h"

namespace brawn::art {
namespace {

// A limb that locks quite straight pops.
constexpr float kLongestReach = 0.997f;
constexpr float kShortestReach = 0.2f;
constexpr float kSpineShare = 0.5f;
constexpr float kNeckShare = 0.4f;
constexpr Vec3 kHeelFromBall{0, -0.03f, -0.21f};
// A foot counts as less and less planted up to this height.
constexpr float kAirborneHeight = 0.06f;
constexpr float kDeepestSink = 0.12f;
constexpr float kMostToeBend = 60;

// A positive turn about z tips the body toward -x, so lean, which goes to the right, is negated.
Quat Rotation(const Turn& turn, float share = 1) {
    return Euler(Vec3{turn.bend, turn.twist, -turn.lean} * share);
}

// Counts on the next bone in the enum being this one's child, as `Reach` does too.
float BoneLength(int bone) {
    return glm::distance(Bones()[bone].position, Bones()[bone + 1].position);
}

float Planted(const Leg& leg) {
    return 1 - InverseLerp(0, kAirborneHeight, leg.foot.y);
}

Transform RightAnkle(const Leg& leg) {
    const Vec3 bindBall = BindPosition(RightToes);
    const Vec3 ball = leg.foot + Vec3{0, bindBall.y, bindBall.z};
    // The point that stays put: the ball of the foot when the heel rises, the heel when the toes
    // rise. It follows `toeOut` but not the heel's raise.
    const Vec3 pivot = leg.heel < 0 ? kHeelFromBall : Vec3{0};
    const Quat rotation = Euler(leg.heel, leg.toeOut, leg.roll);
    return {ball + About(kUp, leg.toeOut) * pivot + rotation * (BindPosition(RightFoot) - bindBall - pivot),
            rotation};
}

Vec3 RightHip(const Pose& pose, Vec3 hips) {
    return hips + Rotation(pose.pelvis) * (BindPosition(RightThigh) - BindPosition(Hips));
}

float SinkForRightFoot(const Pose& pose) {
    const Vec3 leg = RightHip(pose, BindPosition(Hips) + pose.hips) - RightAnkle(pose.rightLeg).position;
    const float length = (BoneLength(RightThigh) + BoneLength(RightShin)) * kLongestReach;
    // The highest the hip can be above the ankle with the leg at full length. If that length is
    // 0.67 and the ankle 0.3 to the side, it is 0.599, so a hip 0.65 up sinks by 0.051.
    const float highest = std::sqrt(std::max(length * length - leg.x * leg.x - leg.z * leg.z, 0.0f));
    // Fades the sink out as the hip nears the ankle's height, so that a leg stretched along the
    // floor does not drag the hips down.
    const float standing = InverseLerp(0.2f, 0.4f, leg.y);
    return std::clamp(leg.y - highest, 0.0f, kDeepestSink) * Planted(pose.rightLeg) * standing;
}

Vec3 HipsPosition(const Pose& pose) {
    // The larger sink serves both legs, and mirroring the pose does not change it, so both passes
    // of `Solve` use the same hip height.
    const float sink = std::max(SinkForRightFoot(pose), SinkForRightFoot(Mirrored(pose)));
    return BindPosition(Hips) + pose.hips - kUp * sink;
}

void SolveRightLeg(const Pose& pose, SolvedPose& solved) {
    const Leg& leg = pose.rightLeg;
    const Quat pelvis = Rotation(pose.pelvis);
    const Vec3 hip = RightHip(pose, HipsPosition(pose));
    const Transform ankle = RightAnkle(leg);
    const Vec3 along = Normalized(ankle.position - hip);
    // Taken from the hinge, the knee's direction holds through a high kick or a somersault.
    const Vec3 hinge = pelvis * kRight * 0.5f + ankle.rotation * kRight;
    // For a leg straight down with its hinge along +x, the cross product is +z, a knee that points
    // forward. A positive `kneeOut` then swings it toward +x, which is outward.
    const Vec3 pole = About(along, -leg.kneeOut) * glm::cross(along, hinge);
    const Limb limb = Reach(RightThigh, kForward, hip, ankle.position, pole);

    solved.rotations[RightThigh] = glm::inverse(pelvis) * limb.upper;
    solved.rotations[RightShin] = glm::inverse(limb.upper) * limb.lower;
    solved.rotations[RightFoot] = glm::inverse(limb.lower) * ankle.rotation;
    // Bends the toes back by as much as the heel rises, to keep them on the floor. Heel 75 stops
    // at 60, and a foot 0.02 up gets two thirds of the bend.
    solved.rotations[RightToes] = About(kRight, -std::clamp(leg.heel, 0.0f, kMostToeBend) * Planted(leg));
    if (leg.foot.y <= 0) solved.footMiss = std::max(solved.footMiss, glm::distance(limb.end, ankle.position));
}

void SolveMiddle(const Pose& pose, SolvedPose& solved) {
    const Turn head{pose.head.bend - pose.focus * (pose.pelvis.bend + pose.torso.bend),
                    pose.head.twist - pose.focus * (pose.pelvis.twist + pose.torso.twist),
                    pose.head.lean - pose.focus * (pose.pelvis.lean + pose.torso.lean)};
    auto& rotations = solved.rotations;
    solved.hips = HipsPosition(pose);
    // Spin goes on the root alone, which carries every other bone. The limbs are solved without
    // it.
    rotations[Hips] = About(kUp, pose.spin) * Rotation(pose.pelvis);
    rotations[Spine] = Rotation(pose.torso, kSpineShare);
    // The chest makes up whatever the spine left, so the two together give exactly the torso's
    // turn.
    rotations[Chest] = glm::inverse(rotations[Spine]) * Rotation(pose.torso);
    rotations[Neck] = Rotation(head, kNeckShare);
    rotations[Head] = glm::inverse(rotations[Neck]) * Rotation(head);
}

}  // namespace

Limb Reach(Bone first, Vec3 bindPole, Vec3 start, Vec3 target, Vec3 pole, float extra) {
    const float upper = BoneLength(first);
    const float lower = BoneLength(first + 1) + extra;
    const Vec3 along = Normalized(target - start);
    // A target out of range moves the limb's end, not its bones' lengths; callers measure the
    // miss. The lower bound also keeps the division by `span` away from zero.
    const float span = std::clamp(glm::distance(start, target), (upper + lower) * kShortestReach,
                                  (upper + lower) * kLongestReach);
    // The law of cosines. Two bones of length 1 over a span of 1.6 put the joint 0.8 along the
    // line and 0.6 out from it.
    const float toJoint = (upper * upper - lower * lower + span * span) / (2 * span);
    const Vec3 out = Across(pole, along);
    const Vec3 joint =
        start + along * toJoint + out * std::sqrt(std::max(upper * upper - toJoint * toJoint, 0.f));
    const Vec3 end = start + along * span;

    const Vec3 hinge = glm::cross(along, out);
    const Vec3 bindHinge = glm::cross(Bones()[first + 2].position - Bones()[first].position, bindPole);
    const auto turn = [&](int bone, Vec3 direction) {
        const Vec3 bindDirection = Bones()[bone + 1].position - Bones()[bone].position;
        // Takes the bone's direction and hinge in the bind pose to the solved ones. Both bones
        // share one hinge, so the joint bends without twisting.
        return LookRotation(direction, hinge) * glm::inverse(LookRotation(bindDirection, bindHinge));
    };
    return {joint, end, turn(first, joint - start), turn(first + 1, end - joint)};
}

Transform ChestSpace(const Pose& pose) {
    const Quat pelvis = Rotation(pose.pelvis);
    const Quat chest = pelvis * Rotation(pose.torso);
    const Vec3 position =
        HipsPosition(pose) + pelvis * (BindPosition(Spine) - BindPosition(Hips)) +
        pelvis * Rotation(pose.torso, kSpineShare) * (BindPosition(Chest) - BindPosition(Spine));
    // Taking off the turned bind position lets callers pass points of the upright body: the
    // chest's own bind position lands on `position`.
    return {position - chest * BindPosition(Chest), chest};
}

SolvedPose Solve(const Pose& pose) {
    SolvedPose solved;
    solved.rotations.fill(kNoRotation);
    SolveMiddle(pose, solved);

    const Pose mirrored = Mirrored(pose);
    SolveRightArm(mirrored, solved);
    SolveRightLeg(mirrored, solved);
    for (int bone = RightShoulder; bone < kBoneCount; ++bone) {
        const Quat q = solved.rotations[bone];
        // Reflects the rotation across the body's middle: bends about x stay, turns about y and z
        // flip. The right limbs are solved again afterwards, because these slots still hold the
        // mirrored pose's.
        solved.rotations[Opposite(Bone(bone))] = {q.w, q.x, -q.y, -q.z};
    }
    SolveRightArm(pose, solved);
    SolveRightLeg(pose, solved);
    return solved;
}

}  // namespace brawn::art
