// What every character can do: stand, get about, hit and show off.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

/// A gait on the spot: a planted foot travels back at `speed` model units a second.
struct Gait {
    // Together with `seconds` this gives the stride: 4 * 0.5 = 2 units for the run and 1.2 * 0.8 =
    // 0.96 for the walk.
    float speed;
    float seconds;
    /// The part of the cycle that a foot spends planted, and the z at which it lands.
    float stance;
    float landing;

    /// The z of a foot that lands at phase 0. It leaves and meets the ground at the ground's own speed.
    float FootZ(float phase) const {
        const float stride = speed * seconds;
        // Has to stay 0 until `stance`, so that the planted foot slides back evenly, and to reach
        // 1 at phase 1, which puts the foot at `landing` again. The easing is flat at both ends,
        // hence no jolt when the foot lifts or lands.
        const float caughtUp = Eased(Ease::InOutQuad, InverseLerp(stance, 1, phase));
        return landing + stride * (caughtUp - phase);
    }
};

// A stance of 0.267 is under half the cycle, so twice per cycle neither foot is on the ground. The
// planted foot goes from 0.17 back to 0.17 - 2 * 0.267 = -0.36.
constexpr Gait kRun{.speed = 4, .seconds = 0.5f, .stance = 8 / 30.0f, .landing = 0.17f};
constexpr Gait kWalk{.speed = 1.2f, .seconds = 0.8f, .stance = 28 / 48.0f, .landing = 0.25f};

/// Gives the left limbs what `side` gives the right ones half a cycle later.
void Alternate(Pose& pose, float phase, const std::function<void(float, Arm&, Leg&)>& side) {
    // Wraps both phases into the range from 0 up to 1 that the curves and `FootZ` are written for:
    // at 0.7 the left side is at 0.2.
    side(glm::fract(phase), pose.rightArm, pose.rightLeg);
    side(glm::fract(phase + 0.5f), pose.leftArm, pose.leftLeg);
}

Clip Idle() {
    const auto motion = [](float phase) {
        // Which leg carries the weight, from 1 to -1, with slow drifts at either side and quick
        // shifts between. A lag makes the argument negative early on, so this counts on the curve
        // being cyclic.
        const auto weight = [&](float lag) {
            return Curve(phase - lag, {{0.1f, 0.8f}, {0.35f, 1}, {0.6f, -0.8f}, {0.85f, -1}});
        };
        Pose pose = Stand();
        pose.hips += Vec3{0.04f * weight(0), -0.008f + 0.01f * Wave(3 * phase - 0.1f), 0};
        pose.pelvis = {2, 4 * weight(0), -4 * weight(0)};
        // Torso and pelvis turn and lean against each other, and the lags let the movement travel
        // up from the hips to the head.
        pose.torso = {-5, -7 * weight(0.04f), 6 * weight(0.03f)};
        // Looks to one side, then to the other, and is back at 0 from 0.94 through the seam to
        // 0.1.
        pose.head.twist = Curve(phase, {{0.1f, 0},
                                        {0.18f, 20},
                                        {0.36f, 22},
                                        {0.46f, 0},
                                        {0.62f, -2},
                                        {0.7f, -18},
                                        {0.84f, -19},
                                        {0.94f, 0}});
        pose.head.lean = -3 * weight(0.07f);
        Alternate(pose, phase, [](float own, Arm& arm, Leg&) {
            // One fist clenches for a moment and the other does so 3 s later, half of the
            // six-second cycle.
            const float clench = Curve(own, {{0.15f, 0}, {0.23f, 1}, {0.33f, 1}, {0.45f, 0}});
            arm.curl = Lerp(arm.curl, kFist, clench);
            arm.hand += Vec3{0.01f, 0.04f, 0.05f} * clench;
        });
        return pose;
    };
    return ClipBuilder::Cycle("Idle", 6, motion).Breathe(3, 1.2f).FollowThrough(0.12f).Build();
}

Clip Run() {
    const auto motion = [](float phase) {
        const float swing = Wave(phase + 0.3f);
        // Terms in 2 * phase come once per step, those in phase once per pair of steps. Whole
        // multiples let the end of the cycle meet its start.
        Pose pose{.hips = {0.015f * Wave(phase + 0.1f), -0.02f - 0.06f * Wave(2 * phase + 0.02f), 0.02f},
                  .pelvis = {20, -11 * swing, -4 * Wave(phase + 0.1f)},
                  .torso = {3 + 4 * Wave(2 * phase - 0.08f), 29 * swing, 5 * Wave(phase + 0.1f)},
                  .head = {-4 + 3 * Wave(2 * phase - 0.2f)},
                  .focus = 0.8f};
        Alternate(pose, phase, [](float own, Arm& arm, Leg& leg) {
            // The lift and the kick are 0 up to `kRun.stance`, so neither disturbs the planted
            // foot. A longer stance than 0.36 would put the keys of the lift out of order.
            const float lift = Curve(
                own,
                {{0, 0}, {kRun.stance, 0}, {0.36f, 0.17f}, {0.52f, 0.37f}, {0.72f, 0.22f}, {0.88f, 0.19f}});
            const float heel =
                Curve(own, {{0, 0}, {0.1f, 4}, {kRun.stance, 48}, {0.45f, 105}, {0.68f, 40}, {0.88f, -18}});
            const float kick = Curve(own, {{0, 0}, {kRun.stance, 0}, {0.48f, -0.12f}, {0.85f, 0.07f}});
            leg = {.foot = {0.15f, lift, kRun.FootZ(own) + kick}, .heel = heel, .toeOut = 5};
            // These two poses merely carry an arm each, because it is poses that `Blend` mixes;
            // only the right arm of the result is used, for either side.
            const Pose back{
                .rightArm = {.hand = {0.44f, 0.88f, -0.08f}, .elbow = {0.3f, 0.3f, -1}, .curl = kFist}};
            const Pose front{
                .rightArm = {.hand = {0.27f, 1.5f, 0.38f}, .elbow = {0.4f, -1, 0}, .curl = kFist}};
            arm = Blend(back, front, 0.5f - 0.5f * Wave(own + 0.28f)).rightArm;
        });
        return pose;
    };
    return ClipBuilder::Cycle("Run", kRun.seconds, motion).Build();
}

Clip Walk() {
    const auto motion = [](float phase) {
        const float swing = Wave(phase + 0.25f);
        Pose pose{.hips = {0.028f * Wave(phase - 0.03f), -0.024f - 0.022f * Wave(2 * phase + 0.15f), 0},
                  .pelvis = {4, -8 * swing, -4 * Wave(phase)},
                  .torso = {-5 + 1.5f * Wave(2 * phase), 18 * swing, 6.5f * Wave(phase - 0.04f)},
                  .focus = 0.75f};
        Alternate(pose, phase, [](float own, Arm& arm, Leg& leg) {
            const float lift =
                Curve(own, {{0, 0}, {kWalk.stance, 0}, {0.66f, 0.05f}, {0.8f, 0.075f}, {0.94f, 0.03f}});
            // Lands on the heel with the toes up, is flat by 0.1 and rolls up onto the toes, to be
            // at 45 shortly after lift-off at 0.583.
            const float heel = Curve(own, {{0, -20}, {0.1f, 0}, {0.34f, 0}, {0.64f, 45}, {0.84f, 6}});
            leg = {.foot = {0.16f, lift, kWalk.FootZ(own)}, .heel = heel};
            const float forward = -Wave(own + 0.2f);
            arm = Stand().rightArm;
            // The squared term lifts the hand at both ends of its swing: it is 0.09 higher in
            // front but only 0.01 lower behind.
            arm.hand += Vec3{-0.02f, 0.05f, 0.2f} * forward + kUp * 0.04f * forward * forward;
        });
        return pose;
    };
    return ClipBuilder::Cycle("Walk", kWalk.seconds, motion).Build();
}

Clip Punch() {
    Pose windUp = Guard();
    windUp.hips = {0.04f, -0.14f, -0.1f};
    windUp.pelvis = {0, 38, 6};
    windUp.torso = {-2, 24, 5};
    windUp.head.twist = 12;
    windUp.rightArm = {.hand = {0.47f, 1.3f, -0.2f},
                       .anchor = Anchor::Stage,
                       .elbow = {0.2f, -0.5f, -1},
                       .curl = kFist,
                       .hunch = -12};
    windUp.leftArm.hand = {0.5f, 1.36f, 0.48f};
    // The rear heel stays down here and rises to 48 in `hit`, so the push seems to come from the
    // leg.
    windUp.rightLeg.heel = 0;

    Pose hit = Guard();
    hit.hips = {-0.02f, -0.11f, 0.16f};
    hit.pelvis = {14, -14, 0};
    hit.torso = {8, -26, -4};
    hit.rightArm = {.hand = {0.04f, 1.36f, 1.07f},
                    .anchor = Anchor::Stage,
                    .elbow = {1, -0.7f, 0},
                    .palm = -kUp,
                    .curl = kFist,
                    .hunch = 10};
    hit.leftArm = {.hand = {0.27f, 1.38f, 0.32f}, .elbow = {0.5f, -1, -0.2f}, .curl = kFist};
    hit.rightLeg.heel = 48;
    hit.rightLeg.toeOut = 6;

    // Carries the fist on from 1.07 to 1.14, so that it doesn't stop dead where it strikes.
    Pose through = hit;
    through.hips += Vec3{-0.01f, -0.02f, 0.04f};
    through.torso = {12, -32, -6};
    through.rightArm.hand += Vec3{-0.05f, -0.04f, 0.07f};

    Pose recoil = Guard();
    recoil.hips += Vec3{0, -0.025f, -0.025f};
    recoil.torso.twist += 6;
    // The fist lands 0.3 s in. The clip lasts 0.8 s and starts and ends in guard, so that punches
    // can follow one another.
    return ClipBuilder{"Punch", Guard()}
        .To(windUp, 0.2f)
        .To(hit, 0.1f, Ease::InQuad)
        .To(through, 0.1f, Ease::OutCubic)
        .To(recoil, 0.25f)
        .To(Guard(), 0.15f)
        .Build();
}

Clip Cheer() {
    Pose dip = Stand();
    dip.hips = {0, -0.2f, -0.06f};
    dip.pelvis.bend = 18;
    dip.torso.bend = 6;
    dip.SetArms({.hand = {0.46f, 1.36f, 0.32f}, .elbow = {0.6f, -1, 0}, .curl = kFist});
    Pose launch = Blend(dip, Victory(), 0.8f);
    // Overrides the blend, which would leave the hips low; with the heels up the body is at full
    // stretch as it leaves the ground.
    launch.hips.y = 0.04f;
    launch.leftLeg.heel = launch.rightLeg.heel = 35;
    Pose top = Moved(Victory(), {0, 0.3f, 0});
    top.SetLegs({.foot = {0.33f, 0.42f, -0.2f}, .heel = 60, .toeOut = 14, .kneeOut = 25});
    // The way up slows and the way down speeds up, as in a real jump, and `launch` serves both
    // take-off and landing. With the loop's 0.21 s back to `dip` it lasts 0.8 s.
    return ClipBuilder{"Cheer", dip}
        .To(launch, 0.15f, Ease::InQuad)
        .To(top, 0.22f, Ease::OutQuad)
        .To(launch, 0.22f, Ease::InQuad)
        .Loop(0.21f, Ease::OutQuad)
        .Build();
}

Clip Flex() {
    Pose rest = Stand();
    Pose gather = rest;
    gather.hips.y = -0.12f;
    gather.torso.bend = 18;
    gather.head.bend = 10;
    gather.SetArms({.hand = {0.24f, 0.92f, 0.36f}, .elbow = kRight, .curl = kFist, .hunch = 12});
    Pose spread = Victory();
    spread.SetArms({.hand = {0.84f, 1.66f, 0.08f}, .elbow = {0.3f, -1, -0.2f}, .palm = kUp, .curl = kFist});
    Pose flex = DoubleBiceps();
    // Takes the legs of the resting stance, so that the feet don't shift when the pose goes back
    // to `rest`; `admire` inherits them.
    flex.SetLegs(rest.rightLeg);
    flex.hips.y = -0.04f;
    Pose admire = flex;
    admire.hips.x = -0.04f;
    admire.torso.lean = -5;
    admire.head = {6, 42, 0};
    return ClipBuilder{"Flex", rest}
        .To(gather, 0.3f)
        .To(spread, 0.3f)
        .To(flex, 0.25f, Ease::OutBack)
        .Hold(0.45f)
        .Tremble()
        .To(admire, 0.3f)
        .Hold(0.5f)
        .Tremble(0.6f)
        .To(rest, 0.5f)
        .Build();
}

const Recipe kBasic{"models/clips/basic.glb", [] {
                        return ClipSet({Idle(), Run(), Walk(), Punch(), Cheer(), Flex()});
                    }};

}  // namespace
}  // namespace brawn::art
