// The swing at the strength tester, and the dance.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

/// Both fists on the handle, which rises `degrees` from straight ahead of the chest.
Pose Wielding(float crouch, float bend, Vec3 grip, float degrees) {
    const float angle = glm::radians(degrees);
    const Vec3 handle{0, std::sin(angle), std::cos(angle)};
    Pose pose = Crouch(0);
    pose.hips = {0, -crouch, -0.002f * bend};
    pose.pelvis = {.bend = 0.65f * bend};
    pose.torso = {.bend = 0.35f * bend};
    pose.focus = 0.7f;
    pose.SetArms({.hand = grip,
                  .anchor = Anchor::Chest,
                  .elbow = {1, -0.5f, 0},
                  .palm = -kRight,
                  .fingers = {0, -handle.z, handle.y},
                  .curl = kGrip});
    pose.leftArm.hand -= handle * 0.13f;
    return pose;
}

Pose HammerReady(float phase) {
    return Wielding(0.08f + 0.03f * Wave(phase), 8, {0, 1.15f, 0.44f}, 68 + 9 * Wave(phase - 0.15f));
}

/// Lands 0.55 s in, when the show strikes the pad, and then he leans on the handle to watch the puck: the
/// hammer stays in his hands until he walks off.
Clip HammerSwing() {
    Pose raised = Wielding(0, -24, {0, 1.72f, 0.33f}, 125);
    raised.leftLeg.heel = raised.rightLeg.heel = 30;
    Pose watching = Wielding(0.12f, 38, {0, 1.05f, 0.45f}, 36);
    watching.head.bend = -40;
    return ClipBuilder{"HammerSwing", HammerReady(0)}
        .To(raised, 0.3f, Ease::OutQuad)
        .Hold(0.11f)
        .To(Wielding(0.18f, 45, {0, 1.05f, 0.45f}, 48), 0.14f, Ease::InQuad)
        .Hold(0.3f)
        .Tremble(2)
        .To(watching, 0.4f)
        .Build();
}

// The steps of the dance. Each takes its time in beats.

/// A finger to the ceiling and down to the far hip, with the hips thrown the other way.
Pose Disco(float beat) {
    const float up = Curve(std::fmod(beat / 2, 1.0f), {{0, 1}, {0.25f, 1}, {0.5f, 0}, {0.75f, 0}});
    const float side = 2 * up - 1;
    Pose pose = HandsOnHips();
    pose.SetLegs({.foot = {0.3f, 0, 0}, .toeOut = 20});
    pose.hips = {-0.13f * side, -0.1f + 0.03f * Wave(beat), 0};
    pose.pelvis.lean = 14 * side;
    pose.torso = {.bend = 6 - 12 * side, .twist = 18 * side, .lean = -16 * side};
    pose.head = {.bend = -14 * side, .twist = 15 * side};
    pose.rightArm = {.hand = Lerp(Vec3{0, 0.95f, 0.42f}, Vec3{0.62f, 1.85f, 0.15f}, up), .curl = kOpen};
    return pose;
}

/// Wings flapping, knees knocking, pecking for corn.
Pose Chicken(float beat) {
    const float flap = Wave(2 * beat), knock = Wave(beat);
    Pose pose{.hips = {0, -0.2f + 0.05f * flap, -0.1f},
              .pelvis = {.bend = 36},
              .torso = {.bend = -20 + 10 * knock, .twist = 28 * Wave(beat / 4)},
              .head = {.bend = -12 + 24 * knock}};
    pose.SetLegs({.foot = {0.27f, 0, 0}, .heel = 18, .kneeOut = 8 + 34 * knock});
    pose.SetArms({.hand = {0.36f, 1.2f + 0.06f * flap, 0.26f},
                  .elbow = {1, 0.9f * flap, -0.3f},
                  .curl = kFist,
                  .shrug = 10 * flap});
    return pose;
}

/// His back to the audience, for their benefit.
Pose Wiggle(float beat) {
    const float wag = Wave(1.5f * beat);
    Pose pose{.hips = {0.1f * wag, -0.2f, -0.14f},
              .pelvis = {46, 20 * wag, -12 * wag},
              .torso = {.bend = -24, .twist = 26 - 20 * wag},
              .head = {.bend = -12, .twist = 55},
              .spin = 180};
    pose.SetLegs({.foot = {0.32f, 0, 0}, .toeOut = 26, .kneeOut = 12});
    pose.SetArms({.hand = {0.55f, 1.7f + 0.1f * Wave(beat), 0.15f}, .curl = kOpen});
    return pose;
}

/// Arms folded, kicking from a squat.
Pose SquatKicks(float beat) {
    const float kick = Wave(beat / 2);
    const auto leg = [](float out) {
        return Leg{.foot = {0.2f + 0.22f * out, 0.34f * out, 0.5f * out}, .heel = -40 * out, .kneeOut = 20};
    };
    Pose pose{.hips = {0, -0.38f + 0.1f * std::abs(kick), 0}, .head = {.lean = 12 * kick}, .spin = 360};
    pose.leftLeg = leg(std::max(kick, 0.0f));
    pose.rightLeg = leg(std::max(-kick, 0.0f));
    pose.SetArms({.hand = {0, 1.3f, 0.42f}, .elbow = {1, 0.3f, 0.3f}, .curl = kFist});
    pose.leftArm.hand.y -= 0.12f;
    return pose;
}

/// Two turns on tiptoe, as daintily as a strongman can.
Pose Pirouette(float beat) {
    Pose pose{.hips = {0, 0.03f, 0}, .head = {.bend = -14, .lean = 12}, .spin = 360 + 720 * beat / 3.5f};
    pose.leftLeg = {.foot = {0.05f, 0, 0}, .heel = 50};
    pose.rightLeg = {.foot = {0.14f, 0.36f, 0}, .heel = 60, .toeOut = 50, .kneeOut = 30};
    pose.SetArms({.hand = {0.24f, 1.95f, 0.06f}, .elbow = kRight, .curl = kOpen});
    return pose;
}

/// Eighteen seconds, at two beats to the second.
Clip Dance() {
    constexpr float kBeat = 0.5f, kChange = 0.5f;
    const std::pair<Pose (*)(float), float> steps[]{
        {Disco, 7}, {Chicken, 8}, {Wiggle, 6}, {SquatKicks, 7}, {Pirouette, 4}};
    ClipBuilder clip{"Dance", Stand()};
    for (const auto& [step, beats] : steps) {
        const float length = beats - kChange;
        clip.To(step(0), kChange * kBeat);
        clip.Play(length * kBeat, [step = step, length](float phase) { return step(phase * length); });
    }
    Pose dip = Crouch(0.7f), finish = DoubleBiceps();
    dip.spin = finish.spin = Pirouette(3.5f).spin;
    return clip.To(dip, 0.3f).To(finish, 0.2f, Ease::OutBack).Hold(1.5f).Tremble().Build();
}

const Recipe kClips{
    "models/clips/side_shows.glb", [] {
        return ClipSet({ClipBuilder::Cycle("HammerReady", 1, HammerReady).Build(), HammerSwing(), Dance()});
    }};

}  // namespace
}  // namespace brawn::art
