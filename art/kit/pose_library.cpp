/*
 * Builds ready-made poses by filling in `Pose` fields. Some start from scratch, others from
 * `Stand` or `Crouch` and then override what differs, so a change to `Stand` also reaches
 * `Crouch`, `DoubleBiceps` and the rest built on it. `SetArms` and `SetLegs` replace whole limbs:
 * a field left out there falls back to the default of `Arm` or `Leg`, not to the value in `Stand`.
 */
#include "art/kit/pose_library.h"

namespace brawn::art {

Pose Stand() {
    Pose pose{.hips = {0, -0.008f, 0}, .pelvis = {.bend = 2}, .torso = {.bend = -5}, .head = {.bend = 2}};
    pose.SetArms({.hand = {0.47f, 0.74f, 0.08f}, .elbow = {0.6f, 0, -1}, .curl = 0.55f});
    pose.SetLegs({.foot = {0.23f, 0, 0}, .toeOut = 14, .kneeOut = 10});
    return pose;
}

// The twists add up to 20 degrees, which brings the left shoulder forward. Focus 1 takes the same
// 20 off the head, so the face still points ahead.
Pose Guard() {
    Pose pose{.hips = {0, -0.08f, 0},
              .pelvis = {.bend = 5, .twist = 24},
              .torso = {.bend = 7, .twist = -4},
              .head = {.bend = 6},
              .focus = 1};
    pose.leftArm = {.hand = {0.3f, 1.48f, 0.42f}, .elbow = {0.4f, -1, 0}, .curl = kFist};
    pose.rightArm = {.hand = {0.22f, 1.45f, 0.35f}, .elbow = {0.5f, -1, 0}, .curl = kFist};
    pose.leftLeg = {.foot = {0.17f, 0, 0.2f}, .toeOut = -4, .kneeOut = 10};
    pose.rightLeg = {.foot = {0.25f, 0, -0.3f}, .heel = 14, .toeOut = 38};
    return pose;
}

Pose Crouch(float depth) {
    Pose pose = Stand();
    // Depth 0.12 puts the hips at y -0.069 and z -0.02. They move back as they sink, to balance
    // the pelvis as it bends forward. Depth 0 is not quite `Stand`, whose feet are at 0.23 and not
    // 0.33.
    pose.hips = Lerp(Vec3{0, -0.025f, 0}, Vec3{0, -0.39f, -0.17f}, depth);
    pose.pelvis.bend = Lerp(4.0f, 36.0f, depth);
    pose.torso.bend = Lerp(-2.0f, -7.0f, depth);
    pose.focus = 0.8f;
    pose.SetLegs({.foot = {0.33f, 0, 0}, .toeOut = 26, .kneeOut = 6 + 18 * depth});
    return pose;
}

Pose SumoStance() {
    Pose pose{.hips = {0, -0.28f, -0.1f}, .pelvis = {.bend = 28}, .torso = {.bend = 4}, .focus = 1};
    pose.SetLegs({.foot = {0.44f, 0, 0}, .toeOut = 42, .kneeOut = 18});
    // Staged, the hands keep these places in the model's space although pelvis and torso bend 32
    // degrees together.
    pose.SetArms(
        {.hand = {0.37f, 0.56f, 0.13f}, .anchor = Anchor::Stage, .elbow = kRight, .palm = {0, -0.5f, -1}});
    return pose;
}

Pose HandsOnHips() {
    Pose pose = Stand();
    pose.torso.bend = -9;
    pose.SetArms({.hand = {0.27f, 0.9f, 0.04f},
                  .anchor = Anchor::Chest,
                  .elbow = {1, 0, -0.25f},
                  .palm = {0, -0.3f, -1},
                  .curl = kFist});
    return pose;
}

Pose Braced() {
    Pose pose = Stand();
    pose.hips.z = 0.03f;
    pose.pelvis.bend = 8;
    pose.torso.bend = 6;
    pose.head.bend = -12;
    pose.SetArms({.hand = {0.25f, 0.85f, -0.28f}, .elbow = {1, 0, -0.5f}});
    return pose;
}

Pose DoubleBiceps() {
    Pose pose = Crouch(0.12f);
    pose.torso.bend = -15;
    pose.SetArms({.hand = {0.5f, 1.66f, 0.08f},
                  .elbow = {1, -0.5f, 0.1f},
                  .palm = {-1, -0.6f, 0},
                  .fingers = {-0.7f, 0.7f, 0},
                  .curl = kFist});
    return pose;
}

Pose Victory() {
    Pose pose = Stand();
    pose.torso.bend = -12;
    pose.head.bend = -8;
    pose.SetArms({.hand = {0.58f, 1.96f, 0.12f}, .elbow = {1, -0.3f, 0.2f}, .curl = kFist});
    return pose;
}

Pose Slump() {
    Pose pose = Stand();
    pose.hips = {0, -0.05f, -0.02f};
    pose.torso.bend = 24;
    pose.head.bend = 22;
    pose.SetArms({.hand = {0.42f, 0.76f, 0.27f}, .palm = {-0.5f, 0, -1}, .shrug = -7, .hunch = 12});
    return pose;
}

Pose Sit(float height) {
    constexpr float kSeatUnderStandingHips = 0.68f;
    // A seat at 0.36 lowers the hips by 0.32. The feet stay on the floor whatever the height, so
    // only the legs' bend changes.
    Pose pose{.hips = {0, height - kSeatUnderStandingHips, 0}, .pelvis = {.bend = -4}, .torso = {.bend = 6}};
    pose.SetLegs({.foot = {0.26f, 0, 0.36f}, .toeOut = 16});
    pose.SetArms({.hand = {0.3f, 0.92f, 0.32f}, .palm = -kUp});
    return pose;
}

Pose LieOnBack() {
    Pose pose{.hips = {0, -0.67f, 0}, .pelvis = {.bend = -86}, .head = {.bend = -6}};
    pose.SetLegs({.foot = {0.27f, 0, 0.82f}, .heel = -65, .toeOut = 14});
    // Free hands are given as if the body stood, so y 0.9 ends up as a distance along the floor
    // toward the head.
    pose.SetArms({.hand = {0.72f, 0.9f, -0.1f}, .elbow = {1, 1, -0.5f}});
    return pose;
}

Pose LieOnFront() {
    // The twist lays the face to one side. Focus has to stay 0 here, or the head would undo the
    // pelvis's 84 degrees.
    Pose pose{.hips = {0, -0.66f, 0}, .pelvis = {.bend = 84}, .head = {.bend = -8, .twist = 60}};
    pose.SetLegs({.foot = {0.24f, 0.02f, -0.995f}, .heel = 135, .toeOut = 0});
    pose.SetArms({.hand = {0.62f, 1.62f, 0.16f}, .elbow = {1, -0.5f, 0}, .palm = kForward});
    return pose;
}

Pose Plank(float depth) {
    Pose pose{.hips = Lerp(Vec3{0, -0.39f, -0.04f}, Vec3{0, -0.59f, 0.01f}, depth),
              .pelvis = {.bend = Lerp(69.0f, 84.0f, depth)},
              .focus = 0.35f};
    pose.SetLegs({.foot = {0.15f, 0, -0.865f}, .heel = 75, .toeOut = 0});
    // Hands and feet keep their places at every depth, so the arms bend only because the body
    // comes down. Depth 0.5 has the hips at y -0.49 and the pelvis at 76.5 degrees.
    pose.SetArms({.hand = {0.43f, 0.02f, 0.52f},
                  .anchor = Anchor::Stage,
                  .elbow = {1, 0.4f, -0.7f},
                  .palm = -kUp,
                  .fingers = kForward,
                  .curl = kOpen});
    return pose;
}

}  // namespace brawn::art
