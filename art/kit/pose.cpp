/*
 * Mirrors, shifts and blends whole poses. An arm's or leg's x points outward on both sides, so the
 * right arm's blend also serves the left, once both poses are mirrored. Hips, turns and spin may
 * overshoot with `t`, while focus and the legs are held between the two poses.
 */
#include "art/kit/pose.h"

#include "art/kit/pose_solver.h"

namespace brawn::art {
namespace {

constexpr float kStepHeightPerLength = 0.4f;
constexpr float kHighestStep = 0.1f;

Turn Blend(const Turn& from, const Turn& to, float t) {
    return {Lerp(from.bend, to.bend, t), Lerp(from.twist, to.twist, t), Lerp(from.lean, to.lean, t)};
}

Leg Blend(const Leg& from, const Leg& to, float t) {
    // The clamp also keeps t * (1 - t) from going negative under the root below.
    t = Clamp01(t);
    Leg leg{Lerp(from.foot, to.foot, t), Lerp(from.heel, to.heel, t),       Lerp(from.toeOut, to.toeOut, t),
            Lerp(from.roll, to.roll, t), Lerp(from.kneeOut, to.kneeOut, t), to.slides};
    if (!to.slides) {
        const float length = std::hypot(to.foot.x - from.foot.x, to.foot.z - from.foot.z);
        const float height = std::min(length * kStepHeightPerLength, kHighestStep);
        // Half an ellipse, highest in mid-step. Between planted places 0.2 apart the foot rises
        // 0.08, and is already 0.048 up at t 0.1. A foot that stays put has length 0 and gets no
        // lift.
        leg.foot.y += std::max(height - std::max(from.foot.y, to.foot.y), 0.0f) * 2 * std::sqrt(t * (1 - t));
    }
    return leg;
}

}  // namespace

Pose Mirrored(Pose pose) {
    pose.hips.x = -pose.hips.x;
    pose.spin = -pose.spin;
    for (Turn* turn : {&pose.pelvis, &pose.torso, &pose.head})
        *turn = {turn->bend, -turn->twist, -turn->lean};
    std::swap(pose.leftArm, pose.rightArm);
    std::swap(pose.leftLeg, pose.rightLeg);
    return pose;
}

Pose Moved(Pose pose, Vec3 offset) {
    // A left limb's x grows outward, so moving 0.3 to the body's right takes a left foot from 0.17
    // to -0.13.
    const Vec3 leftOffset{-offset.x, offset.y, offset.z};
    pose.hips += offset;
    pose.rightLeg.foot += offset;
    pose.leftLeg.foot += leftOffset;
    if (pose.rightArm.anchor == Anchor::Stage) pose.rightArm.hand += offset;
    if (pose.leftArm.anchor == Anchor::Stage) pose.leftArm.hand += leftOffset;
    return pose;
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    // The ends come back untouched, because a blended arm can come out anchored differently from
    // either pose.
    if (t == 0) return from;
    if (t == 1) return to;
    return {.hips = Lerp(from.hips, to.hips, t),
            .pelvis = Blend(from.pelvis, to.pelvis, t),
            .torso = Blend(from.torso, to.torso, t),
            .head = Blend(from.head, to.head, t),
            .focus = Lerp(from.focus, to.focus, Clamp01(t)),
            .spin = Lerp(from.spin, to.spin, t),
            .leftArm = BlendRightArm(Mirrored(from), Mirrored(to), t),
            .rightArm = BlendRightArm(from, to, t),
            .leftLeg = Blend(from.leftLeg, to.leftLeg, t),
            .rightLeg = Blend(from.rightLeg, to.rightLeg, t)};
}

}  // namespace brawn::art
