/*
 * Builds the body positions from which a fight is animated, from guard and punches to being hit
 * and lying on the floor. Most poses start as a copy of the stance and change only some joints, so
 * an edit to the stance shows in nearly all of them. The reactions to a blow take any pose and
 * bend it by a given force. The last function writes to a timeline instead of returning a pose,
 * and continues from the pose found at its end.
 */
#include "art/fight/fight_poses.h"

#include "art/kit/pose_library.h"

namespace brawn::art {

Pose Stance() {
    Pose pose = Guard();
    pose.hips = {0, -0.09f, -0.04f};
    pose.pelvis.bend = 3;
    pose.torso.bend = 4;
    pose.leftArm.hand = {0.3f, 1.46f, 0.36f};
    pose.rightArm.hand = {0.25f, 1.39f, 0.3f};
    return pose;
}

Pose Dip(float depth) {
    Pose pose = Stance();
    // The hips go back and the trunk tips forward as they sink, which keeps the weight over the
    // feet. Dip(0.2) has the hips at y -0.29 and z -0.08, with the pelvis bent by 3 + 14 = 17
    // degrees.
    pose.hips += Vec3{0, -depth, -0.2f * depth};
    pose.pelvis.bend += 70 * depth;
    return pose;
}

Pose Tuck() {
    Pose pose = Stance();
    pose.hips = {0, 0, 0};
    pose.pelvis = {-4, 0, 0};
    pose.torso.bend = 20;
    pose.leftLeg = LegAt({0.18f, 0.52f, 0.2f}, 20);
    pose.rightLeg = LegAt({0.2f, 0.42f, -0.06f}, 45);
    return pose;
}

Pose Coil(Side side, float amount) {
    Pose pose = Stance();
    pose.hips += Vec3{0, -0.06f, -0.07f};
    if (side == Side::Right) {
        // Pelvis and trunk are wound the opposite way to the punch. For the right hand the twists
        // add up to 64 here and to -40 in Straight, and that swing gives the blow its force.
        pose.pelvis.twist = 38;
        pose.torso = {-6, 26, 4};
        pose.rightArm = {.hand = {0.56f, 1.3f, 0.12f}, .elbow = {0.5f, -0.4f, -1}, .curl = kFist};
        pose.leftArm.hand = {0.48f, 1.38f, 0.44f};
    } else {
        pose.pelvis.twist = 4;
        pose.torso = {8, -30, -8};
        pose.leftArm = {.hand = {0.56f, 1.16f, 0.12f}, .elbow = {0.5f, -0.4f, -1}, .curl = kFist};
    }
    return Blend(Stance(), pose, amount);
}

Pose Straight(Side side, Vec3 target, float advance) {
    Pose pose = Moved(Stance(), kForward * advance);
    // The fist is anchored to the stage, so `advance` moves the body but not the point that is
    // hit.
    const Arm fist{
        .hand = target, .anchor = Anchor::Stage, .elbow = {1, -0.7f, 0}, .palm = -kUp, .curl = kFist};
    if (side == Side::Right) {
        pose.hips += Vec3{-0.02f, -0.01f, 0.08f};
        pose.pelvis = {8, -12, 0};
        pose.torso = {3, -28, -4};
        pose.rightArm = fist;
        pose.leftArm = {.hand = {0.34f, 1.26f, 0.26f}, .elbow = {0.5f, -1, -0.5f}, .curl = kFist};
        pose.rightLeg.heel = 46;
        pose.rightLeg.toeOut = 8;
    } else {
        pose.hips += Vec3{0, 0, 0.07f};
        pose.pelvis = {5, 34, 0};
        pose.torso = {2, 18, -5};
        pose.leftArm = fist;
        // An arm's x is measured outward on its own side, so a stage x has to change sign for the
        // left hand.
        pose.leftArm.hand.x = -target.x;
        pose.rightLeg.heel = 26;
    }
    return pose;
}

Pose LeftHook(Vec3 target, float advance) {
    Pose pose = Straight(Side::Left, target, advance);
    // Added to what Straight has already shifted, so the hips end 0.15 ahead of the advanced
    // stance. The twists below replace Straight's.
    pose.hips += Vec3{0, -0.07f, 0.08f};
    pose.pelvis = {8, 42, 0};
    pose.torso = {6, 26, -6};
    pose.leftArm.elbow = {1, -0.2f, -0.2f};
    pose.leftArm.palm = {};
    pose.leftLeg.heel = 22;
    pose.leftLeg.toeOut = -30;
    return pose;
}

Pose Dazed() {
    Pose pose = Stance();
    pose.hips = {0, -0.08f, -0.02f};
    pose.pelvis = {-4, 0, 0};
    pose.torso = {14, 0, 0};
    pose.head = {-12, 0, 8};
    pose.focus = 0;
    pose.SetArms({.hand = {0.46f, 0.78f, 0.24f}, .shrug = -6, .hunch = 8});
    pose.leftLeg.kneeOut = -12;
    // Rebuilding the leg keeps only the foot's place and returns the heel to its default.
    pose.rightLeg = {.foot = pose.rightLeg.foot, .toeOut = 20, .kneeOut = -14};
    return pose;
}

// Joints are changed relative to the pose passed in, so it works on a guard as well as on a dazed
// fighter. The trunk takes 0.4 of the twist: 50 degrees at the head turn it by 20.
Pose Snapped(Pose pose, float force, float twist) {
    pose.hips.z -= 0.04f * force;
    pose.pelvis.bend -= 5 * force;
    pose.torso.bend -= 17 * force;
    pose.torso.twist += 0.4f * twist;
    pose.head.bend -= 26 * force;
    pose.head.twist += twist;
    pose.focus = 0;
    for (Arm* arm : {&pose.leftArm, &pose.rightArm}) {
        // A force of 1 takes the hands three quarters of the way. The cap matters above 1.33,
        // where they would overshoot.
        arm->hand = Lerp(arm->hand, Vec3{0.56f, 1.04f, 0.4f}, std::min(0.75f * force, 1.0f));
        arm->curl = kRelaxed;
    }
    return pose;
}

Pose Folded(Pose pose, float force) {
    Pose folded = pose;
    folded.hips += Vec3{0, -0.05f, -0.22f};
    folded.pelvis.bend = 16;
    folded.torso.bend = 26;
    folded.head.bend = -10;
    folded.focus = 0;
    folded.SetArms({.hand = {0.26f, 1, 0.32f}, .elbow = {1, -0.3f, 0}, .shrug = 12});
    folded.leftLeg.heel = -18;
    // A force of 0 returns the pose unchanged, and 1 the full fold.
    return Blend(pose, folded, force);
}

Pose Launched() {
    Pose pose{
        .hips = {0, 0.14f, -0.14f}, .pelvis = {.bend = -22}, .torso = {.bend = -18}, .head = {.bend = -26}};
    pose.SetArms({.hand = {0.7f, 1.3f, 0.36f}, .curl = kOpen});
    pose.leftLeg = LegAt({0.24f, 0.36f, 0.22f}, 15);
    pose.rightLeg = LegAt({0.26f, 0.3f, -0.14f}, 40);
    return pose;
}

Pose Crashed(float z) {
    Pose pose = LieOnBack();
    pose.hips.y += 0.04f;
    pose.pelvis.bend = -98;
    pose.torso.bend = 14;
    pose.head.bend = 12;
    pose.SetArms({.hand = {0.6f, 1.4f, 0.5f}, .curl = kOpen});
    pose.leftLeg = LegAt({0.26f, 0.74f, 0.3f}, -130);
    pose.rightLeg = LegAt({0.3f, 0.6f, 0.44f}, -105);
    return Moved(pose, kForward * z);
}

void BounceAndLie(Timeline& body, int landed, int end) {
    const Pose lying = Moved(LieOnBack(), kForward * (body.Last().hips.z - 0.08f));
    Pose legsUp = lying;
    // The lying pose has already been moved along z, so feet placed afterwards need its hip
    // position added. Crashed sets the legs first and moves the whole pose at the end.
    legsUp.leftLeg = LegAt({0.26f, 0.78f, lying.hips.z + 0.2f}, -140);
    legsUp.rightLeg = LegAt({0.3f, 0.7f, lying.hips.z + 0.36f}, -120);
    Pose out = lying;
    out.head.twist = 35;
    // The legs are up 15 frames after landing and he is flat at 31, so `end` must come later than
    // that. The head then rolls aside during the frames that remain.
    body.Fly(landed + 15, legsUp, 0.2f).To(landed + 31, lying, Ease::OutBounce).To(end, out, Ease::OutCubic);
}

}  // namespace brawn::art
