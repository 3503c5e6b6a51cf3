#pragma once

// A body's pose in an animator's terms: where the hips, hands and feet are, never a bone's angle. Start from
// a stock pose (pose_library.h), change a few fields, and hand it to a `ClipBuilder` (clip_builder.h).
//
// The body faces +z with y up, in model units and degrees. In the pose itself +x is the body's right.
// In an `Arm` or a `Leg`, +x is OUTWARD on either side, so one value serves both: `p.SetArms({...})`.
//
// Standing:  head top y 1.88, chin 1.5, shoulders (0.25, 1.33), hips 0.82, knees 0.44.
// Reach:     0.66 from shoulder to grip, 0.67 from hip to ankle.
// Bulk:      the biggest torso reaches about x 0.36, z 0.28 and z -0.24. Free arms keep clear of it.

#include "engine/core/math.h"

namespace brawn::art {

struct Turn {
    /// Forward and down; negative arches back. Hips at -90 lie on the back.
    float bend = 0;
    /// To face the body's right, which brings the left shoulder forward.
    float twist = 0;
    /// Toward the body's right.
    float lean = 0;
};

/// What a hand moves with, and the space of its `Arm`'s point and directions.
enum class Anchor {
    /// Given as if the body stood upright, and carried by the chest. It swings in arcs and follows through.
    Free,
    /// The same space, but exact and rigid: a bar on the shoulders, a hand on the heart.
    Chest,
    /// In the model's space, whatever the body does: a pull-up bar, the floor, a cheek, another's hand.
    Stage,
};

/// Values of `Arm::curl`.
inline constexpr float kOpen = 0, kRelaxed = 0.35f, kGrip = 0.8f, kFist = 1;

struct Arm {
    /// The middle of the grip: a held bar passes through it. Knuckles and palm are about 0.05 from it.
    Vec3 hand{0.48f, 0.76f, 0.08f};
    Anchor anchor = Anchor::Free;
    /// Roughly where the elbow points. Zero is natural: down, back and a little out.
    Vec3 elbow{0};
    /// Where the palm faces. Zero is a handshake's.
    Vec3 palm{0};
    /// From wrist to knuckles. Zero keeps the wrist straight. To hold a bar, set this and `palm` square to
    /// it.
    Vec3 fingers{0};
    float curl = kRelaxed;
    /// Degrees that the shoulder goes up and forward, beyond what it does to follow the hand.
    float shrug = 0;
    float hunch = 0;
};

struct Leg {
    /// In the model's space. y 0 is planted, z 0 is under the standing hips. A foot that changes place
    /// between two poses steps there.
    Vec3 foot{0.17f, 0, 0};
    /// Raises the heel about the ball of the foot; negative raises the toes about the heel.
    float heel = 0;
    /// Turns the toes outward, about the ball of the foot.
    float toeOut = 8;
    /// Raises the foot's outer edge, for a side kick.
    float roll = 0;
    /// Swings the knee outward from over the toes.
    float kneeOut = 0;
    /// Skids to this place instead of stepping.
    bool slides = false;
};

struct Pose {
    /// From where the hips stand. They sink further by themselves if a planted foot needs it.
    Vec3 hips{0};
    Turn pelvis;
    /// On top of the pelvis, spread over the spine.
    Turn torso;
    /// On top of the torso, spread over neck and head.
    Turn head;
    /// 1 makes the head undo the turns of pelvis and torso, so the eyes stay on what is ahead.
    float focus = 0;
    /// Turns everything to the right about the hips, feet and staged hands too. May run past 360.
    float spin = 0;
    Arm leftArm, rightArm;
    Leg leftLeg, rightLeg;

    void SetArms(const Arm& arm) { leftArm = rightArm = arm; }
    void SetLegs(const Leg& leg) { leftLeg = rightLeg = leg; }
};

/// Left for right.
Pose Mirrored(Pose pose);
/// The whole body somewhere else, with its feet and staged hands: a jump, a knock-back, a bench.
Pose Moved(Pose pose, Vec3 offset);
/// Part of the way between two poses. A `t` beyond 0..1 overshoots, except with the feet.
Pose Blend(const Pose& from, const Pose& to, float t);

}  // namespace brawn::art
