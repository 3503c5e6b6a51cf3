// The slaps, from the daintiest to the most absurd.

#include "art/kit/recipe.h"
#include "art/slap/slap_poses.h"

namespace brawn::art {
namespace {

/// The grip of a hand that lies on the left cheek of a braced partner.
constexpr Vec3 kCheek{0.2f, 1.58f, 0.95f};

Pose Swing(Vec3 hand, float twist, float bend) {
    Pose pose = Stand();
    // The whole body follows from two numbers. The twist is shared 0.4 to the pelvis and 0.6 to
    // the torso, so Coiled's 65 becomes 26 and 39, and the hips shift by 0.065 with it.
    pose.hips = {twist * 0.001f, -0.03f, bend * 0.006f};
    pose.pelvis = {bend / 2, twist * 0.4f, 0};
    pose.torso = {bend / 2, twist * 0.6f, 0};
    pose.focus = 0.8f;
    // The hand is placed on the stage, not relative to the chest, so changing the twist or bend
    // doesn't move it off the partner's cheek.
    pose.rightArm = {.hand = hand, .anchor = Anchor::Stage, .elbow = {0.6f, -1, 0}, .curl = kOpen};
    pose.leftArm.hand = {0.5f, 0.95f, -0.12f};
    return pose;
}

Pose Aiming() {
    // Stops short of kCheek: z 0.78 against 0.95, and further out to the side.
    return Swing({0.44f, 1.54f, 0.78f}, -14, 18);
}

Pose Coiled() {
    Pose pose = Swing({0.55f, 1.62f, -0.55f}, 65, -10);
    pose.leftArm = {.hand = {0.62f, 1.35f, 0.4f}, .curl = kOpen};
    return pose;
}

Pose Contact() {
    Pose pose = Swing(kCheek, -34, 22);
    pose.rightLeg.heel = 30;
    return pose;
}

/// From wherever the arm is drawn back: the blow, a freeze on the cheek, and a follow-through of `force`.
Clip Strike(ClipBuilder& clip, float force) {
    // The twist runs 12, -34, -70 from swing to contact to here, always the same way, so the arm
    // sweeps across the cheek without checking.
    Pose through = Swing({-0.42f, 1.4f, 0.72f}, -70, 20);
    through.rightLeg.heel = 45;
    // Replaces the whole leg, heel included: a blow harder than 1 lifts the foot off the floor
    // behind him.
    if (force > 1) through.rightLeg = {.foot = {0.2f, 0.4f, -0.42f}, .heel = 80};
    // SlapHit comes 0.15 s after Swish (0.08 + 0.05 + 0.02). The palm then stays for 0.08 s,
    // longer than the 0.05 s for which the reactions hold the struck head still. Only the pause
    // after the follow-through grows with `force`: 0.15 s at 1, 0.3 s at 2.
    return clip.Event("Swish")
        .To(Swing({0.76f, 1.52f, 0.35f}, 12, 10), 0.08f, Ease::InQuad)
        .To(Contact(), 0.05f, Ease::Linear)
        .Hold(0.02f)
        .Event("SlapHit")
        .Hold(0.08f)
        .To(through, 0.16f, Ease::OutCubic)
        .Event("RotateBackCam")
        .Hold(0.15f * force)
        .To(Stand(), 0.35f)
        .Build();
}

/// All that wind-up, for a pat.
Clip Pat() {
    Pose near = Swing({0.42f, 1.6f, 0.82f}, -26, 20);
    Pose pat = Contact();
    // Both poses get the same raised leg and left arm, so that going from one to the other moves
    // little more than the slapping hand.
    near.rightLeg = pat.rightLeg = {.foot = {0.2f, 0.36f, -0.36f}, .heel = 85};
    near.leftArm = pat.leftArm = {.hand = {0.7f, 1.15f, -0.2f}, .palm = -kUp, .curl = kOpen};
    return ClipBuilder{"Pat", Ready()}
        .Event("Angry")
        .To(Coiled(), 0.3f)
        .Hold(0.15f)
        .Tremble()
        .Event("Calm")
        .To(Swing({0.76f, 1.52f, 0.35f}, 12, 10), 0.14f, Ease::InQuad)
        .To(near, 0.22f, Ease::OutCubic)
        .Hold(0.12f)
        .To(pat, 0.06f, Ease::InQuad)
        .Hold(0.02f)
        .Event("SlapHit")
        .Hold(0.1f)
        .To(near, 0.15f, Ease::OutQuad)
        .Hold(0.15f)
        .Event("RotateBackCam")
        .To(Stand(), 0.4f)
        .Build();
}

/// Measured up first, like a golf shot.
Clip Measured() {
    // Visited twice: first as a practice stroke between two aims, then on the way to the real
    // wind-up.
    const Pose drawn = Swing({0.7f, 1.5f, 0.3f}, 15, 6);
    ClipBuilder clip{"Measured", Ready()};
    clip.To(Aiming(), 0.22f).To(drawn, 0.15f).To(Aiming(), 0.15f).Event("Angry");
    clip.To(drawn, 0.12f, Ease::InQuad).To(Coiled(), 0.2f, Ease::OutQuad).Hold(0.14f).Tremble();
    return Strike(clip, 1);
}

Clip Windmill() {
    const auto whirl = [](float phase) {
        // Three whole turns that gather speed: halfway through the time only 1.125 are done.
        // Ending on exactly 3 brings the hand back to the top, where it began.
        const float turn = 3 * phase * (0.5f + 0.5f * phase);
        Pose pose = Ready();
        pose.hips.y = -0.07f + 0.025f * Wave(turn + 0.25f);
        pose.torso = {-4, 20, -10};
        // Height and depth are a quarter turn apart, which draws a circle of radius 0.46 around y
        // 1.36, starting at the top.
        pose.rightArm = {.hand = {0.6f, 1.36f + 0.46f * Wave(turn + 0.25f), 0.46f * Wave(turn)},
                         .anchor = Anchor::Chest,
                         .elbow = kRight,
                         .curl = kOpen};
        return pose;
    };
    ClipBuilder clip{"Windmill", Ready()};
    clip.Event("Angry").To(whirl(0), 0.15f).Play(0.85f, whirl).To(Coiled(), 0.14f, Ease::OutQuad);
    return Strike(clip, 1.2f);
}

/// Reared back on one leg, to fetch the slap from the floor behind.
Clip Pitcher() {
    Pose reared = Coiled();
    reared.hips = {0.1f, -0.08f, -0.14f};
    reared.pelvis = {-24, 35, 12};
    reared.torso = {-14, 40, 22};
    // Assigning a whole arm also drops the Stage anchor that Swing gave it, in favour of the
    // default.
    reared.rightArm = {.hand = {0.86f, 1.4f, -0.12f}, .palm = kForward, .curl = kOpen};
    reared.leftArm = {.hand = {0.7f, 1.6f, 0.3f}, .curl = kOpen};
    reared.leftLeg = {.foot = {0.1f, 0.5f, 0.16f}, .heel = -30};
    ClipBuilder clip{"Pitcher", Ready()};
    clip.To(Aiming(), 0.22f).Event("Angry").To(reared, 0.4f, Ease::OutQuad).Hold(0.45f).Tremble(2);
    clip.To(Coiled(), 0.1f, Ease::InQuad);
    return Strike(clip, 2);
}

/// Two turns in the air on the way.
Clip Tornado() {
    Pose squat = Crouch(0.6f);
    squat.torso.twist = 55;
    squat.rightArm = {.hand = {0.8f, 1.25f, -0.1f}, .curl = kOpen};
    const auto twirl = [squat](float phase) {
        Pose air = Stand();
        air.SetArms({.hand = {0.16f, 1.93f, 0.1f}, .elbow = kRight, .curl = kOpen});
        air.leftLeg = {.foot = {0.08f, 0.02f, 0}, .heel = 50};
        air.rightLeg = {.foot = {0.1f, 0.32f, -0.05f}, .heel = 60, .kneeOut = 50};
        Pose landing = Coiled();
        landing.rightArm = {.hand = {0.84f, 1.5f, -0.05f}, .curl = kOpen};
        // Both blends are full from phase 0.2 to 0.8, so at the switch in the middle either side
        // yields `air` and nothing jumps.
        const Pose pose = phase < 0.5f ? Blend(squat, air, std::min(1.0f, 5 * phase))
                                       : Blend(landing, air, std::min(1.0f, 5 * (1 - phase)));
        // A parabola that is 0 at both ends and peaks at 0.3 halfway.
        Pose flying = Moved(pose, kUp * (1.2f * phase * (1 - phase)));
        // After two whole turns the spin is set to 0, which faces the same way. Otherwise the
        // blow, whose poses set no spin, would have to unwind them.
        flying.spin = phase < 1 ? -720 * phase : 0;
        return flying;
    };
    ClipBuilder clip{"Tornado", Ready()};
    clip.FollowThrough(0).Event("Angry").To(squat, 0.28f).Hold(0.16f).Tremble().Play(0.7f, twirl);
    return Strike(clip, 2);
}

const Recipe kSlaps{"models/clips/slaps.glb", [] {
                        // Pat alone builds its own blow; the other four end in Strike, so a change
                        // of timing there reaches them all.
                        return ClipSet({Pat(), Measured(), Windmill(), Pitcher(), Tornado()});
                    }};

}  // namespace
}  // namespace brawn::art
