// The townsfolk who fight for show. Each clip is made for a partner who stands face to face with it: boxers
// 1.35 apart, slappers 1.15. The events are those of `AmbientFigure`.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

// The flurry's beat, which the one who takes it keeps too.
constexpr int kFlurryBlows = 4;
// A blow takes 0.2 + 0.1 + 0.06 = 0.36 s, so the four of the flurry land at 0.3, 0.66, 1.02 and
// 1.38 s and the uppercut at 1.44 + 0.5 + 0.1 = 2.04 s. Flurry and KnockedDown both count with
// these numbers, so a change here moves both clips together, provided they start at the same
// moment.
constexpr float kWindUp = 0.2f, kStrike = 0.1f, kFollow = 0.06f;
constexpr float kUppercutWindUp = 0.5f;

/// Coiled to punch with the right hand; `depth` 1 is for a haymaker.
Pose Coiled(float depth) {
    // Everything added to the guard grows in proportion to `depth`: at 1 the pelvis is twisted by
    // 42 degrees and the fist has dropped to 1.0, while at 0.1 it stays at 1.315, for a quick
    // cross.
    Pose pose = Guard();
    pose.hips = Vec3{0.03f, -0.1f, -0.04f} + Vec3{0.03f, -0.14f, -0.06f} * depth;
    pose.pelvis = {5, 32 + 10 * depth, 5 * depth};
    pose.torso = {6 + 8 * depth, 10 + 24 * depth, 8 * depth};
    pose.rightArm = {
        .hand = {0.42f, 1.35f - 0.35f * depth, 0.15f}, .elbow = {0.3f, -0.4f, -1}, .curl = kFist};
    return pose;
}

// Jab borrows the arm, Flurry builds its uppercut on the whole pose and Haymaker lands in it, so a
// change here shows in all three.
Pose Cross() {
    Pose pose = Guard();
    pose.hips = {-0.02f, -0.07f, 0.17f};
    pose.pelvis = {12, -14, 0};
    pose.torso = {8, -26, -4};
    pose.rightArm = {.hand = {0.04f, 1.5f, 1},
                     .anchor = Anchor::Stage,
                     .elbow = {1, -0.7f, 0},
                     .palm = -kUp,
                     .curl = kFist,
                     .hunch = 10};
    pose.leftArm = {.hand = {0.27f, 1.38f, 0.32f}, .elbow = {0.5f, -1, -0.2f}, .curl = kFist};
    pose.rightLeg.heel = 48;
    pose.rightLeg.toeOut = 6;
    return pose;
}

Pose Jab() {
    Pose pose = Guard();
    pose.hips = {0, -0.07f, 0.15f};
    pose.pelvis = {10, 32, 0};
    pose.torso = {8, 16, 0};
    // Limbs are described with x pointing outward on either side, so the right arm's numbers serve
    // the left one unchanged.
    pose.leftArm = Cross().rightArm;
    pose.rightLeg.heel = 40;
    return pose;
}

/// The head knocked back, and to the right by a `side` of 1.
Pose Rocked(float side, float force = 1) {
    // `side` turns and leans while `force` scales the bends and the step back, so a negative force
    // tips the head and torso forward instead. The torso's twist is lopsided because of the -10: 8
    // degrees for a side of 1, but -28 for -1.
    Pose pose = Guard();
    pose.focus = 0;
    pose.hips += Vec3{0.03f * side, 0, -0.08f} * force;
    pose.pelvis = {-4 * force, 14, 0};
    pose.torso = {-15 * force, 18 * side - 10, 6 * side};
    pose.head = {-22 * force, 32 * side, 10 * side};
    pose.SetArms({.hand = {0.42f + 0.14f * force, 1.2f, 0.35f}, .elbow = {1, -1, 0}});
    return pose;
}

// KnockedDown ends in this pose and GetUp begins in it; the shift has to be the same for both, or
// the boxer would jump between the clips.
Pose Floored() {
    return Moved(LieOnBack(), {0, 0, -0.45f});
}

Clip Bounce() {
    const auto motion = [](float phase) {
        Pose pose = Guard();
        // The offset of -0.025 equals the height of the wave, so the hips dip by up to 0.05 but
        // never rise above the guard, where the legs might not reach.
        pose.hips += Vec3{0.035f * Wave(phase), -0.025f + 0.025f * Wave(2 * phase + 0.25f), 0};
        pose.torso.lean = 5 * Wave(phase - 0.08f);
        pose.leftArm.hand.z += 0.04f * Wave(2 * phase);
        pose.rightArm.hand.y += 0.03f * Wave(2 * phase + 0.3f);
        return pose;
    };
    return ClipBuilder::Cycle("Bounce", 1, motion).Build();
}

Clip Flurry() {
    Pose uppercut = Cross();
    uppercut.rightArm = {
        .hand = {0.04f, 1.45f, 0.98f}, .anchor = Anchor::Stage, .elbow = -kUp, .curl = kFist};
    // Follows through from the uppercut: the fist climbs from 1.45 to 1.92 and comes back from
    // 0.98 to 0.5.
    Pose skyward = uppercut;
    skyward.hips = {0, -0.03f, 0.12f};
    skyward.pelvis.bend = 0;
    skyward.torso = {-10, -30, -12};
    skyward.rightArm.hand = {0.1f, 1.92f, 0.5f};

    ClipBuilder clip{"Flurry", Guard()};
    clip.Event("Angry");
    for (int i = 0; i < kFlurryBlows; ++i) {
        // Even blows are jabs out of the plain guard, odd ones crosses out of a slight coil. The
        // fourth is therefore a cross, and the uppercut after it needs the long wind-up to bring
        // the same hand back.
        clip.To(i % 2 ? Coiled(0.1f) : Guard(), kWindUp);
        clip.To(i % 2 ? Cross() : Jab(), kStrike, Ease::InQuad).Hold(kFollow);
    }
    return clip.To(Coiled(1), kUppercutWindUp)
        .To(uppercut, kStrike, Ease::InQuad)
        .To(skyward, 0.16f, Ease::OutCubic)
        .Hold(0.5f)
        .To(Stand(), 0.5f)
        .Event("Cheer")
        .To(Victory(), 0.3f, Ease::OutBack)
        .Hold(0.7f)
        .To(Stand(), 0.4f)
        .Build();
}

Clip KnockedDown() {
    Pose dazed = Guard();
    dazed.head.lean = 14;
    dazed.SetArms({.hand = {0.42f, 1.05f, 0.35f}});
    // The limbs are set after the move, so their targets are given outright and are not lifted by
    // the 1.05.
    Pose flying = Moved(LieOnBack(), {0, 1.05f, -0.25f});
    flying.pelvis.bend = -58;
    flying.torso.bend = -16;
    flying.head.bend = -24;
    flying.SetLegs({.foot = {0.28f, 0.65f, 0.25f}, .heel = -20});
    flying.SetArms({.hand = {0.7f, 1.5f, 0.3f}, .curl = kOpen});
    Pose bounce = Moved(Floored(), {0, 0.08f, 0});
    bounce.torso.bend = bounce.head.bend = 14;
    bounce.SetLegs({.foot = {0.3f, 0.6f, 0.1f}, .heel = -90});

    ClipBuilder clip{"KnockedDown", Guard()};
    // Stands in guard for 0.3 s, until the first jab arrives.
    clip.Hold(kWindUp + kStrike);
    for (int i = 0; i < kFlurryBlows; ++i) {
        // The time from the end of one recoil to the next blow: the attacker's next wind-up and
        // strike. That is 0.3 s between the four blows, but 0.6 s after the last, which puts the
        // final "Blow" at 2.04 s with the uppercut.
        const float untilNext = kStrike + (i + 1 < kFlurryBlows ? kWindUp : kUppercutWindUp);
        // The event comes before the recoil, to mark the moment of contact. The head goes left for
        // a jab and right for a cross, away from the fist of a partner who stands opposite.
        clip.Event("Blow", 0.55f).To(Rocked(i % 2 ? 1 : -1), kFollow, Ease::OutQuad).To(dazed, untilNext);
    }
    return clip.Event("Blow", 1.1f)
        .To(flying, 0.26f, Ease::OutCubic)
        .Event("Cry")
        .To(Floored(), 0.26f, Ease::InQuad)
        .To(bounce, 0.16f, Ease::OutQuad)
        .To(Floored(), 0.3f, Ease::InQuad)
        .Hold(0.2f)
        .Build();
}

Clip GetUp() {
    Pose sitting = Floored();
    sitting.pelvis.bend = -25;
    sitting.torso.bend = 25;
    sitting.SetLegs({.foot = {0.3f, 0, 0}, .toeOut = 20, .kneeOut = 15});
    sitting.SetArms({.hand = {0.5f, 0.8f, -0.15f}});
    const auto shakeItOff = [=](float phase) {
        Pose pose = sitting;
        // The factor 1 - phase lets the shaking die away, so the head is straight again when the
        // next move starts from `sitting`.
        pose.head.twist = 35 * Wave(3 * phase) * (1 - phase);
        return pose;
    };
    Pose squatting = Crouch(1);
    squatting.torso.bend = 22;
    squatting.SetArms({.hand = {0.35f, 1.2f, 0.5f}});
    return ClipBuilder{"GetUp", Floored()}
        .To(sitting, 0.5f)
        .Play(0.7f, shakeItOff)
        .Event("Angry")
        .To(squatting, 0.45f)
        .To(Guard(), 0.5f, Ease::OutBack)
        .Event("Calm")
        .Hold(0.1f)
        .Build();
}

/// Lands 0.6 s in.
Clip Haymaker() {
    // The blow lands after 0.35 + 0.14 + 0.11 = 0.6 s.
    return ClipBuilder{"Haymaker", Guard()}
        .Event("Angry")
        .To(Coiled(0.9f), 0.35f)
        .Hold(0.14f)
        .Tremble()
        .To(Cross(), 0.11f, Ease::InQuad)
        .Hold(0.18f)
        .Event("Cheer")
        .To(Guard(), 0.45f)
        .Build();
}

// The blow falls at the very start, so this has to begin 0.6 s after Haymaker does.
Clip Reel() {
    Pose stagger = Moved(Rocked(0.6f, 1.3f), {0, -0.03f, -0.22f});
    stagger.leftLeg.heel = -25;
    // The third move has a negative force and a negative side: the hips come 0.04 forward and the
    // torso bends 7.5 degrees forward, as the boxer catches himself before going back to guard.
    return ClipBuilder{"Reel", Guard()}
        .Event("Blow", 0.8f)
        .Event("Cry")
        .To(Rocked(1, 1.6f), 0.08f, Ease::OutQuad)
        .To(stagger, 0.25f, Ease::OutQuad)
        .To(Moved(Rocked(-0.5f, -0.5f), {0, -0.04f, -0.22f}), 0.45f)
        .Event("Angry")
        .To(Guard(), 0.45f)
        .Build();
}

Clip Brace() {
    return ClipBuilder{"Brace", Braced()}.Hold(1).Tremble(0.4f).Loop(0.1f).Breathe().Build();
}

Clip Slap() {
    // `twist` and `bend` are totals, shared out between pelvis and torso: a twist of 65 becomes 26
    // and 39.
    const auto swing = [](Vec3 hand, float twist, float bend) {
        Pose pose = Stand();
        pose.hips = {twist * 0.001f, -0.03f, bend * 0.006f};
        pose.pelvis = {bend / 2, twist * 0.4f, 0};
        pose.torso = {bend / 2, twist * 0.6f, 0};
        pose.focus = 0.8f;
        pose.rightArm = {.hand = hand, .anchor = Anchor::Stage, .elbow = {0.6f, -1, 0}, .curl = kOpen};
        return pose;
    };
    const Pose aim = swing({0.42f, 1.52f, 0.8f}, -12, 18);
    const Pose drawn = swing({0.68f, 1.5f, 0.3f}, 15, 6);
    const Pose coiled = swing({0.55f, 1.62f, -0.55f}, 65, -10);
    const Pose passing = swing({0.76f, 1.52f, 0.35f}, 12, 10);
    const Pose contact = swing({0.19f, 1.58f, 0.96f}, -34, 22);
    const Pose through = swing({-0.42f, 1.4f, 0.72f}, -70, 20);
    // Aims twice before the real swing, which hits 2.53 s in. The hand speeds up into `passing`,
    // crosses to `contact` at an even pace and slows only in `through`, so it doesn't brake at the
    // cheek.
    return ClipBuilder{"Slap", Stand()}
        .Hold(0.3f)
        .Event("Calm")
        .To(aim, 0.5f)
        .To(drawn, 0.35f)
        .To(aim, 0.35f)
        .Event("Angry")
        .To(drawn, 0.25f, Ease::InQuad)
        .To(coiled, 0.3f, Ease::OutQuad)
        .Hold(0.35f)
        .Tremble()
        .To(passing, 0.08f, Ease::InQuad)
        .To(contact, 0.05f, Ease::Linear)
        .Event("SlapHit")
        .Hold(0.05f)
        .To(through, 0.16f, Ease::OutCubic)
        .Hold(0.25f)
        .To(Stand(), 0.4f)
        .Event("Cheer")
        .To(Victory(), 0.3f, Ease::OutBack)
        .Hold(0.7f)
        .Loop(0.5f)
        .Build();
}

/// Spun right round by it, and left swaying.
Clip Slapped() {
    Pose struck = Stand();
    struck.hips = {0.06f, -0.03f, -0.05f};
    struck.torso = {-14, 32, 18};
    struck.head = {-10, 55, 22};
    struck.SetArms({.hand = {0.8f, 1.35f, 0.1f}, .curl = kOpen});
    Pose whirling = Moved(struck, {0, 0.3f, -0.1f});
    // The spin goes on to 360 in `swaying`. Both legs of the turn are linear, so it doesn't stall
    // here.
    whirling.spin = 200;
    const auto swaying = [](float phase) {
        // Falls from 1 to 0.3, taking the sway and the sag of the hips with it.
        const float left = 1 - phase * 0.7f;
        Pose pose = Stand();
        pose.spin = 360;
        pose.hips = {0.08f * Wave(2 * phase) * left, -0.14f * left, 0};
        pose.torso = {12 * Wave(2 * phase + 0.25f) * left, 0, -16 * Wave(2 * phase - 0.05f) * left};
        pose.head = {10, 0, -20 * Wave(2 * phase - 0.15f) * left};
        pose.leftArm = {.hand = {0.22f, 1.56f, 0.14f}, .elbow = {0.5f, -1, 0.5f}, .curl = kOpen};
        return pose;
    };
    Pose ready = Braced();
    // Braced has to keep the full turn, or the last 0.45 s would unwind it.
    ready.spin = 360;
    return ClipBuilder{"Slapped", Braced()}
        .Event("Blow", 1)
        .Event("Cry")
        .To(struck, 0.08f, Ease::OutQuad)
        .To(whirling, 0.25f, Ease::Linear)
        .To(swaying(0), 0.25f, Ease::Linear)
        .Play(1.7f, swaying)
        .Event("Calm")
        .To(ready, 0.45f)
        .Build();
}

Clip Sunbathe() {
    Pose pose = LieOnBack();
    pose.head.bend = 16;
    pose.SetArms({.hand = {0.2f, 1.72f, -0.14f}, .elbow = {1, 0.4f, 0.1f}});
    pose.leftLeg = {.foot = {0.17f, 0, 0.42f}};
    Pose tapping = pose;
    tapping.leftLeg.heel = -25;
    tapping.rightLeg.toeOut += 20;
    tapping.head.twist = 8;
    return ClipBuilder{"Sunbathe", pose}.To(tapping, 0.9f).Loop(0.9f).Breathe().Build();
}

// The clip functions are local to this file, so a new clip reaches the model only through this
// list.
const Recipe kAmbient{"models/clips/ambient.glb", [] {
                          return ClipSet({Bounce(), Flurry(), KnockedDown(), GetUp(), Haymaker(), Reel(),
                                          Brace(), Slap(), Slapped(), Sunbathe()});
                      }};

}  // namespace
}  // namespace brawn::art
