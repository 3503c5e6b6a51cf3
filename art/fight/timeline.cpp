/*
 * Builds an animation clip from keys set one after another. Each call appends a span that starts
 * where the last one ended and computes its pose from a progress of 0 to 1; the holds, shakes,
 * flights and spins all go through Play. The pose at the end of a span is remembered and becomes
 * the start of the next, so the order of calls matters. Build then samples the spans frame by
 * frame and brings hands fixed to the stage within reach.
 */
#include "art/fight/timeline.h"

#include <stdexcept>

#include "art/kit/pose_solver.h"

namespace brawn::art {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kArmReach = 0.64f;

Vec3 AnkleFromFoot(float pitch) {
    const Vec3 ball{0, Bones()[RightToes].position.y, Bones()[RightToes].position.z};
    // A raised heel turns the foot about the ball, a negative pitch about the heel.
    const Vec3 pivot = pitch < 0 ? Vec3{0, -0.03f, -0.21f} : Vec3{0};
    const Vec3 ankle = Bones()[RightFoot].position - Bones()[RightToes].position;
    return ball + pivot + Euler(pitch, 0, 0) * (ankle - pivot);
}

/// The whole body turned head over heels about its hips.
Pose Rolled(Pose pose, float degrees) {
    const Vec3 hips = Bones()[Hips].position + pose.hips;
    pose.pelvis.bend += degrees;
    pose.head.bend += degrees * pose.focus;
    for (Leg* leg : {&pose.leftLeg, &pose.rightLeg}) {
        // The ankle is what turns about the hips. The foot is then worked back from it with the
        // new pitch.
        const Vec3 ankle = hips + Euler(degrees, 0, 0) * (leg->foot + AnkleFromFoot(leg->heel) - hips);
        leg->heel += degrees;
        leg->foot = ankle - AnkleFromFoot(leg->heel);
    }
    return pose;
}

Pose WithRightHandInReach(Pose pose) {
    if (pose.rightArm.anchor != Anchor::Stage) return pose;
    const Vec3 shoulder{ChestSpace(pose).Matrix() * Vec4{Bones()[RightArm].position, 1}};
    const Vec3 arm = pose.rightArm.hand - shoulder;
    // An arm of 0.8 is scaled by 0.8 to the full 0.64; a shorter one is left alone.
    pose.rightArm.hand = shoulder + arm * std::min(1.0f, kArmReach / glm::length(arm));
    return pose;
}

}  // namespace

Leg LegAt(Vec3 ankle, float pitch) {
    return {.foot = ankle - AnkleFromFoot(pitch), .heel = pitch, .toeOut = 0};
}

Timeline& Timeline::To(int frame, const Pose& pose, Ease ease) {
    return Play(frame, [from = last_, pose, ease](float t) { return Blend(from, pose, Eased(ease, t)); });
}

Timeline& Timeline::Hold(int frame) {
    return Play(frame, [pose = last_](float) { return pose; });
}

Timeline& Timeline::Strain(int frame) {
    constexpr int kFramesPerShake = 5;
    // Integer division gives whole shakes, so 8 frames hold one and the pose ends unshaken.
    return Play(frame, [held = last_, shakes = (frame - End()) / kFramesPerShake](float t) {
        Pose pose = held;
        pose.hips.z += 0.008f * Wave(t * float(shakes));
        pose.torso.bend += 1.5f * Wave(t * float(shakes));
        return pose;
    });
}

Timeline& Timeline::Play(int frame, ClipBuilder::Motion motion) {
    if (frame <= End())
        throw std::runtime_error("the key at frame " + std::to_string(frame) + " is too early");
    // Must come before the motion is moved into the span.
    last_ = motion(1);
    spans_.push_back({End(), frame, std::move(motion)});
    return *this;
}

Timeline& Timeline::Fly(int frame, const Pose& to, float height, int somersaults) {
    return Play(frame, [=, from = last_](float t) {
        // The plain pose is returned at the end, so the next span does not inherit the somersaults
        // and unwind them.
        if (t >= 1) return to;
        const float turned = 360 * float(somersaults) * Lerp(t, Eased(Ease::InOutSine, t), 0.6f);
        return Moved(Rolled(Blend(from, to, t), turned), kUp * (height * 4 * t * (1 - t)));
    });
}

Timeline& Timeline::Spin(int frame, const Pose& to, int turns, Ease ease) {
    return Play(frame, [=, from = last_](float t) {
        if (t >= 1) return to;
        Pose pose = Blend(from, to, Eased(Ease::InOutSine, t));
        pose.spin += 360 * float(turns) * Eased(ease, t);
        return pose;
    });
}

Pose Timeline::At(float frame) const {
    for (const Span& span : spans_) {
        // A key's own frame belongs to the span that follows it, at progress 0.
        if (frame < float(span.to)) return span.motion(InverseLerp(float(span.from), float(span.to), frame));
    }
    return last_;
}

Clip Timeline::Build(std::string name) const {
    const auto motion = [this](float phase) {
        const Pose pose = WithRightHandInReach(At(std::round(phase * float(End()))));
        // Mirroring lets the right-hand code serve the left hand, and the second mirroring turns
        // the pose back.
        return Mirrored(WithRightHandInReach(Mirrored(pose)));
    };
    // Trailing would read the end of a whole turn as a jerk.
    return ClipBuilder{std::move(name), first_}
        .Play(float(End()) / kFramesPerSecond, motion)
        .FollowThrough(0)
        .Build();
}

}  // namespace brawn::art
