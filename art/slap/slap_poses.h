#pragma once

// What the slap's clips share. Each is made for a partner who stands face to face with it, 1.15 away. The
// events, but for the slap's own two, are those of `SlapActing`.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"

namespace brawn::art {

/// Showing the other the hand that is coming.
inline Pose Ready() {
    Pose pose = HandsOnHips();
    pose.hips = {0, -0.04f, -0.03f};
    pose.pelvis.twist = 10;
    pose.torso = {-2, 14, 0};
    pose.focus = 1;
    pose.rightArm = {.hand = {0.62f, 1.5f, 0.14f}, .elbow = {0.6f, -1, 0}, .palm = kForward, .curl = kOpen};
    return pose;
}

/// Holding the cheek that was hit.
inline Pose Nursing() {
    Pose pose = Stand();
    pose.hips = {0, -0.06f, -0.04f};
    pose.torso.bend = 4;
    pose.head = {6, 0, -10};
    pose.leftArm = {.hand = {0.24f, 1.56f, 0.12f}, .elbow = {0.5f, -1, 0.5f}, .curl = kOpen};
    return pose;
}

}  // namespace brawn::art
