// A sumo bout, from the first stamp to the fall.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

/// The wrestlers are joined about one unit apart. The boss's belly fills its half; the player leans across.
struct Hold {
    const char* name;
    // How far the hips lean in from the wrestler's own origin. Clinch also measures the feet from
    // it, so changing it moves the whole stance.
    float hipsForward;
    Arm arm;
};

const Hold kPlayerHold{
    "Player",
    0.3f,
    {.hand = {0.45f, 0.92f, 0.72f}, .anchor = Anchor::Stage, .elbow = {1, -0.4f, 0}, .curl = kGrip}};
const Hold kBossHold{"Boss",
                     0.19f,
                     {.hand = {0.4f, 1.24f, 0.62f},
                      .anchor = Anchor::Stage,
                      .elbow = {1, 0.1f, 0},
                      .palm = {-0.6f, -0.6f, 0.4f},
                      .curl = kRelaxed}};

/// Short, wide steps on the spot, about `middle`. A negative stride gives ground.
void Shuffle(Pose& pose, float phase, float middle, float stride, float lift) {
    // Wave acts as a sine over a phase of 0..1. In the first half the foot is in the air and
    // travels from middle - stride to middle + stride; in the second it is down and slides back. A
    // negative stride swaps the two ends, so the lifted foot moves backwards.
    const auto step = [=](float own) {
        return Leg{.foot = {0.34f, lift * std::max(Wave(own), 0.0f), middle - stride * Wave(own + 0.25f)},
                   .heel = stride > 0 ? 22.0f : 0.0f,
                   .toeOut = 26,
                   .kneeOut = 10};
    };
    pose.rightLeg = step(phase);
    // Half a cycle apart, one foot is down while the other is lifted.
    pose.leftLeg = step(phase + 0.5f);
}

Pose LegRaised() {
    Pose pose = SumoStance();
    // The hips shift away from the raised right leg, over the left one, which keeps its place from
    // SumoStance.
    pose.hips = {-0.28f, -0.06f, -0.04f};
    pose.pelvis = {.bend = 12, .lean = -32};
    pose.torso = {.bend = 4, .lean = 6};
    pose.rightLeg = {.foot = {0.34f, 0.66f, 0.1f}, .toeOut = 42, .roll = 40, .kneeOut = 25};
    pose.SetArms({.hand = {0.66f, 1.1f, 0.2f}, .palm = {0, -1, 0}, .curl = kOpen});
    return pose;
}

Clip Stomp() {
    Pose landed = SumoStance();
    landed.hips.y -= 0.07f;
    landed.torso.bend += 8;
    ClipBuilder clip{"Stomp", SumoStance()};
    // Each side takes 0.42 + 0.1 + 0.13 + 0.2 = 0.85 seconds and ends in SumoStance, so the
    // mirrored stamp starts from the same pose as the first.
    for (const Pose& raised : {LegRaised(), Mirrored(LegRaised())}) {
        clip.To(raised, 0.42f, Ease::OutCubic).Hold(0.1f);
        clip.To(landed, 0.13f, Ease::InQuad).To(SumoStance(), 0.2f);
    }
    return clip.Build();
}

Clip Ready() {
    const auto motion = [](float phase) {
        Pose pose = SumoStance();
        // The hips sway once and bob twice in a cycle. Whole multiples of the phase are needed for
        // the last frame to run into the first.
        pose.hips += Vec3{0.035f * Wave(phase), 0.018f * Wave(2 * phase), 0};
        pose.torso.lean = -3 * Wave(phase - 0.1f);
        return pose;
    };
    return ClipBuilder::Cycle("Ready", 1.8f, motion).Breathe(1, 1.6f).Build();
}

Clip Charge() {
    const auto motion = [](float phase) {
        // The half-cycle offset carries the hips over the planted foot. The torso twists against
        // the pelvis, -12 to its 8, so the chest swings less than the hips.
        Pose pose{.hips = {0.03f * Wave(phase + 0.5f), -0.15f + 0.025f * Wave(2 * phase), 0.06f},
                  .pelvis = {.bend = 16, .twist = 8 * Wave(phase)},
                  .torso = {.bend = 2, .twist = -12 * Wave(phase)},
                  .focus = 1};
        pose.SetArms({.hand = {0.52f, 1.2f, 0.42f}, .palm = kForward, .fingers = kUp, .curl = kOpen});
        Shuffle(pose, phase, 0, 0.2f, 0.15f);
        return pose;
    };
    return ClipBuilder::Cycle("Charge", 0.4f, motion).Build();
}

/// Arched back, so that the bellies meet before the noses do.
Pose Clinch(const Hold& hold, float phase, bool gaining) {
    Pose pose{.hips = {0.02f * Wave(phase + 0.5f), -0.14f + 0.015f * Wave(2 * phase), hold.hipsForward},
              .pelvis = {.bend = gaining ? 13.0f : 2.0f, .twist = 4 * Wave(phase)},
              .torso = {.bend = -17, .lean = 4},
              .head = {.bend = gaining ? -2.0f : -10.0f, .twist = 4 * Wave(phase - 0.15f), .lean = 6}};
    pose.SetArms(hold.arm);
    // The feet stay behind the hips, by 0.24 when driving and 0.14 when giving way. For the
    // player, at 0.3, that puts their middle at 0.06 or 0.16.
    Shuffle(pose, phase, hold.hipsForward - (gaining ? 0.24f : 0.14f), gaining ? 0.12f : -0.1f,
            gaining ? 0.09f : 0.05f);
    return pose;
}

Clip Shove(const Hold& hold, bool gaining) {
    // The hold is captured by reference, which suits the constants passed in below; a temporary
    // would have to outlive every call of motion.
    const auto motion = [&hold, gaining](float phase) { return Clinch(hold, phase, gaining); };
    return ClipBuilder::Cycle(std::string{hold.name} + (gaining ? "Forward" : "Backward"),
                              gaining ? 0.9f : 0.6f, motion)
        .Tremble(0.6f)
        .Build();
}

Clip Triumph() {
    // This is the boss's winning clinch at phase 0, so the clip continues from the start of that
    // shove. It ends in Victory, where Celebrate begins.
    Pose thrust = Clinch(kBossHold, 0, true);
    thrust.hips.z = 0.3f;
    thrust.torso.bend = 8;
    thrust.SetArms({.hand = {0.3f, 1.3f, 0.6f}, .palm = kForward, .fingers = kUp, .curl = kOpen});
    return ClipBuilder{"Victory", Clinch(kBossHold, 0, true)}
        .To(thrust, 0.14f, Ease::OutBack)
        .Hold(0.35f)
        .To(Crouch(0.6f), 0.35f)
        .To(Victory(), 0.2f, Ease::OutBack)
        .Build();
}

Clip Celebrate() {
    ClipBuilder clip{"Celebrate", Victory()};
    for (int hop = 0; hop < 2; ++hop) {
        // Slowing on the way up and speeding up on the way down makes the hop look like a real
        // jump.
        clip.To(Moved(Victory(), {0, 0.2f, 0}), 0.2f, Ease::OutQuad).To(Victory(), 0.18f, Ease::InQuad);
    }
    clip.To(DoubleBiceps(), 0.3f, Ease::OutBack).Hold(0.9f).Tremble(0.6f);
    return clip.To(Crouch(0.5f), 0.3f).Loop(0.2f, Ease::OutQuad).Build();
}

Clip Fall() {
    Pose reeling{.hips = {0, -0.08f, -0.2f}, .pelvis = {.bend = -28}, .torso = {.bend = -10}};
    reeling.SetArms({.hand = {0.68f, 1.6f, 0.25f}, .curl = kOpen});
    reeling.SetLegs({.foot = {0.3f, 0, 0}, .heel = -30, .slides = true});
    Pose flat = Moved(LieOnBack(), {0, 0, -0.45f});
    // Set before bounce is copied from flat, so that the feet may slide in both poses.
    flat.leftLeg.slides = flat.rightLeg.slides = true;
    Pose bounce = Moved(flat, {0, 0.1f, 0});
    bounce.leftLeg.foot += Vec3{0.1f, 0.45f, -0.25f};
    bounce.rightLeg.foot += Vec3{0.1f, 0.35f, -0.2f};
    // Starts from the boss's losing clinch at phase 0. Landing in flat twice, with bounce between,
    // gives the body its weight.
    return ClipBuilder{"Fall", Clinch(kBossHold, 0, false)}
        .To(reeling, 0.22f, Ease::OutQuad)
        .To(flat, 0.3f, Ease::InQuad)

        .To(bounce, 0.18f, Ease::OutQuad)
        .To(flat, 0.35f, Ease::InQuad)
        .Build();
}

const Recipe kSumo{
    "models/clips/sumo.glb", [] {
        // The name in each Hold keeps the four shoves apart: PlayerForward, PlayerBackward,
        // BossForward and BossBackward.
        return ClipSet({Stomp(), Ready(), Charge(), Shove(kPlayerHold, true), Shove(kPlayerHold, false),
                        Shove(kBossHold, true), Shove(kBossHold, false), Triumph(), Celebrate(), Fall()});
    }};

}  // namespace
}  // namespace brawn::art
