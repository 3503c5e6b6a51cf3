// Arms are solved in the chest's space, where the torso stands upright and still.

#include "art/kit/pose_limbs.h"

namespace brawn::art {
namespace {

// The right hand in the bind pose.
constexpr Vec3 kBindFingers{0.7071f, -0.7071f, 0};
constexpr Vec3 kBindPalm{-0.7071f, -0.7071f, 0};
constexpr Vec3 kBindElbow{0, 0, -1};

// The biggest torso as an ellipsoid, widened by half an arm.
constexpr Vec3 kBulkCenter{0, 1.1f, 0.02f};
constexpr Vec3 kBulkRadii{0.43f, 0.6f, 0.34f};

// Skin pinches where one joint takes a whole twist, so its neighbour takes a share.
constexpr float kForeArmTwistShare = 0.5f;
constexpr float kCollarTwistShare = 0.2f;
constexpr float kMostTwist = 125;

constexpr float kShrugForRaisedHand = 24;
constexpr float kHunchForReachingHand = 14;
constexpr float kKnuckleCurl = 88;
constexpr float kFingerTipCurl = 100;
constexpr float kThumbCurl = 50;

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)));
}

Vec3 NaturalElbow(Vec3 along) {
    // That of an arm held forward, swung the short way to where this one points.
    return Quat{kForward, along} * glm::normalize(Vec3{0.5f, -0.85f, 0});
}

/// How far out of the bulk a point is: below 1 inside it.
float BulkDistance(Vec3 point) {
    return glm::length((point - kBulkCenter) / kBulkRadii);
}

Arm InChestSpace(const Pose& pose) {
    Arm arm = pose.rightArm;
    if (arm.anchor != Anchor::Stage) return arm;
    const Transform chest = ChestSpace(pose);
    const Quat back = glm::inverse(chest.rotation);
    arm.hand = back * (arm.hand - chest.position);
    for (Vec3* direction : {&arm.elbow, &arm.palm, &arm.fingers}) *direction = back * *direction;
    return arm;
}

/// An arm's directions as angles, which blend without passing through anything impossible.
struct ArmShape {
    Quat collar;
    Vec3 shoulder;
    /// Reaching the grip with a straight wrist.
    Limb limb;
    Vec3 pole;
    Vec3 foreArm;
    /// Of the elbow about the line from shoulder to hand, from the natural one.
    float swivel;
    /// Of the palm about the forearm, from a handshake's.
    float twist;
    /// Bends the wrist.
    Quat wrist;

    Vec3 Along() const { return Normalized(limb.end - shoulder); }
    Vec3 Palm(float degrees) const {
        return About(foreArm, degrees) * Across(limb.lower * kBindPalm, foreArm);
    }
};

ArmShape Shape(const Arm& arm) {
    ArmShape shape;
    const Vec3 reach = arm.hand - BindPosition(RightArm);
    const float shrug = arm.shrug + kShrugForRaisedHand * glm::smoothstep(-0.2f, 0.65f, reach.y);
    const float hunch = arm.hunch + kHunchForReachingHand * glm::smoothstep(0.2f, 0.7f, reach.z);
    shape.collar = Euler(0, -hunch, shrug);
    shape.shoulder =
        BindPosition(RightShoulder) + shape.collar * (BindPosition(RightArm) - BindPosition(RightShoulder));

    const Vec3 along = Normalized(arm.hand - shape.shoulder);
    const Vec3 hint = Across(arm.elbow, along);
    shape.pole = hint == Vec3{0} ? NaturalElbow(along) : hint;
    shape.swivel = SignedAngle(NaturalElbow(along), shape.pole, along);
    shape.limb = Reach(RightArm, kBindElbow, shape.shoulder, arm.hand, shape.pole,
                       glm::dot(kGripFromWrist, kBindFingers));
    shape.foreArm = Normalized(shape.limb.end - shape.limb.joint);

    shape.wrist = arm.fingers == Vec3{0} ? kNoRotation : Quat{shape.foreArm, Normalized(arm.fingers)};
    const Vec3 palm = Across(glm::inverse(shape.wrist) * arm.palm, shape.foreArm);
    shape.twist = palm == Vec3{0} ? 0 : SignedAngle(shape.Palm(0), palm, shape.foreArm);
    return shape;
}

Arm ClearOfBulk(Arm arm) {
    arm.hand = kBulkCenter + (arm.hand - kBulkCenter) / std::clamp(BulkDistance(arm.hand), 0.2f, 1.0f);
    const ArmShape shape = Shape(arm);
    const Vec3 elbow = shape.limb.joint;
    const float depth = std::max(1 - BulkDistance(elbow), 0.0f);
    arm.elbow = shape.pole + Normalized({elbow.x + 0.2f, 0, elbow.z}) * depth * 4.0f;
    return arm;
}

/// How far `rotation` turns about the unit `axis`, in degrees.
float TwistAbout(Quat rotation, Vec3 axis) {
    if (rotation.w < 0) rotation = -rotation;
    return 2 * glm::degrees(std::atan2(glm::dot(Vec3{rotation.x, rotation.y, rotation.z}, axis), rotation.w));
}

Vec3 SwungAboutShoulder(Vec3 from, Vec3 to, float t) {
    const Vec3 shoulder = BindPosition(RightArm);
    from -= shoulder;
    to -= shoulder;
    const Quat swing = glm::slerp(kNoRotation, Quat{Normalized(from), Normalized(to)}, t);
    return shoulder + swing * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void SolveRightArm(const Pose& pose, SolvedPose& solved) {
    const bool free = pose.rightArm.anchor == Anchor::Free;
    const Arm arm = free ? ClearOfBulk(pose.rightArm) : InChestSpace(pose);
    const ArmShape shape = Shape(arm);
    const Vec3 palm = shape.Palm(free ? std::clamp(shape.twist, -kMostTwist, kMostTwist) : shape.twist);
    const Quat hand =
        shape.wrist * LookRotation(shape.foreArm, palm) * glm::inverse(LookRotation(kBindFingers, kBindPalm));

    // With the hand's turn settled, the wrist goes wherever puts the grip on its mark.
    const Vec3 wrist = arm.hand - hand * kGripFromWrist;
    const Vec3 pole = shape.limb.joint - shape.shoulder + shape.pole * 0.2f;
    const Limb limb = Reach(RightArm, kBindElbow, shape.shoulder, wrist, pole);
    if (!free) solved.handMiss = std::max(solved.handMiss, glm::distance(limb.end, wrist));

    const Vec3 foreArmAxis = Normalized(BindPosition(RightHand) - BindPosition(RightForeArm));
    const float twist = TwistAbout(glm::inverse(limb.lower) * hand, foreArmAxis);
    const Quat foreArm = limb.lower * About(foreArmAxis, twist * kForeArmTwistShare);
    const Vec3 collarAxis = Normalized(BindPosition(RightArm) - BindPosition(RightShoulder));
    // The sine lets the collar's share fade out where the angle wraps.
    const float roll = glm::degrees(std::sin(glm::radians(TwistAbout(limb.upper, collarAxis))));
    const Quat collar = shape.collar * About(collarAxis, roll * kCollarTwistShare);

    auto& rotations = solved.rotations;
    rotations[RightShoulder] = collar;
    rotations[RightArm] = glm::inverse(collar) * limb.upper;
    rotations[RightForeArm] = glm::inverse(limb.upper) * foreArm;
    rotations[RightHand] = glm::inverse(foreArm) * hand;
    rotations[RightFingers] = About(-kForward, arm.curl * kKnuckleCurl);
    rotations[RightFingerTips] = About(-kForward, arm.curl * kFingerTipCurl);
    rotations[RightThumb] = About(kBindFingers, arm.curl * kThumbCurl);
}

Arm BlendRightArm(const Pose& fromPose, const Pose& toPose, float t) {
    const Anchor anchor = fromPose.rightArm.anchor;
    const bool held = anchor != Anchor::Free && anchor == toPose.rightArm.anchor;
    const Arm from = InChestSpace(fromPose);
    const Arm to = InChestSpace(toPose);
    const float within = Clamp01(t);
    Arm arm{.curl = Lerp(from.curl, to.curl, within),
            .shrug = Lerp(from.shrug, to.shrug, t),
            .hunch = Lerp(from.hunch, to.hunch, t)};
    const ArmShape a = Shape(from);
    const ArmShape b = Shape(to);

    if (held) {
        const auto mix = [&](Vec3 Arm::*field, Vec3 fromNatural, Vec3 toNatural) {
            const Vec3 first = Normalized(fromPose.rightArm.*field);
            const Vec3 second = Normalized(toPose.rightArm.*field);
            if (first == second) return first;
            const auto given = [&](const Pose& pose, Vec3 direction, Vec3 natural) {
                if (direction != Vec3{0}) return direction;
                return anchor == Anchor::Stage ? ChestSpace(pose).rotation * natural : natural;
            };
            return Lerp(given(fromPose, first, fromNatural), given(toPose, second, toNatural), within);
        };
        arm.anchor = anchor;
        arm.hand = Lerp(fromPose.rightArm.hand, toPose.rightArm.hand, t);
        arm.elbow = mix(&Arm::elbow, a.pole, b.pole);
        arm.palm = mix(&Arm::palm, a.Palm(0), b.Palm(0));
        arm.fingers = mix(&Arm::fingers, a.foreArm, b.foreArm);
        return arm;
    }

    // A hand on its way to or from a hold may have to enter the bulk, so it does not count as free.
    const bool free = anchor == Anchor::Free && toPose.rightArm.anchor == Anchor::Free;
    arm.anchor = free ? Anchor::Free : Anchor::Chest;
    arm.hand = SwungAboutShoulder(from.hand, to.hand, t);
    const Vec3 along = Shape(arm).Along();
    arm.elbow =
        About(along, a.swivel + std::remainder(b.swivel - a.swivel, 360.0f) * within) * NaturalElbow(along);
    const ArmShape shape = Shape(arm);
    const auto bendOf = [](const ArmShape& end) {
        return glm::inverse(end.limb.lower) * end.wrist * end.foreArm;
    };
    arm.fingers = shape.limb.lower * Lerp(bendOf(a), bendOf(b), within);
    arm.palm = Quat{shape.foreArm, Normalized(arm.fingers)} * shape.Palm(Lerp(a.twist, b.twist, within));
    return arm;
}

}  // namespace brawn::art
