// The finishers done with the hands.

#include "art/fight/finishers.h"
#include "art/kit/pose_library.h"
#include "content/fight/move_timing.h"

namespace brawn::art {
namespace {

using namespace move_timing;

// Only the pose passed in is shifted, so each key meant to be at striking distance has to be
// wrapped in this. A bare Stance or Dip puts the fighter back on his own mark.
Pose Advanced(const Pose& pose, float distance) {
    return Moved(pose, kForward * distance);
}

/// Sunk low, with the right fist down behind the hip.
Pose UppercutCoil(float advance) {
    Pose pose = Coil(Side::Right, 1.1f);
    pose.hips.y = -0.34f;
    pose.pelvis.bend = 22;
    pose.rightArm.hand = {0.5f, 0.9f, -0.2f};
    return Advanced(pose, advance);
}

// Straight does the aiming. The elbow is then pointed down and the palm turned back towards the
// fighter, so that the fist comes up from below.
Pose Uppercut(Vec3 target, float advance) {
    Pose pose = Straight(Side::Right, target, advance);
    pose.hips.z += 0.1f;
    pose.rightArm.elbow = {0.3f, -1, 0};
    pose.rightArm.palm = -kForward;
    return pose;
}

/// Follows an uppercut that landed at `contact` into the air, comes down, and steps home by `end`.
void RiseAndLand(Timeline& body, int contact, int end, float advance, int turns) {
    // The body must already be keyed at `contact`, and `end` must be later than contact + 74: the
    // hold until end - 14 follows the key at contact + 60, and Play throws on a key that is not
    // later than the one before. Only this pose uses `advance`; the landing is keyed at the home
    // mark, so the way back is covered in the air.
    Pose top{
        .hips = {0, 0.55f, advance}, .pelvis = {-6, -25, 0}, .torso = {-8, -15, -12}, .head = {-20, 25, 0}};
    top.rightArm = {.hand = {0.36f, 1.98f, 0.2f}, .curl = kFist, .shrug = 15};
    top.leftArm = {.hand = {0.45f, 0.95f, 0.1f}, .curl = kFist};
    top.leftLeg = LegAt({0.16f, 1.1f, advance + 0.2f}, 35);
    top.rightLeg = LegAt({0.14f, 0.72f, advance - 0.1f}, 60);
    Pose proud = Stance();
    proud.hips.y = -0.05f;
    proud.torso.bend = -12;
    proud.head.bend = -8;
    proud.leftArm = HandsOnHips().leftArm;
    proud.rightArm = Victory().rightArm;
    // The spin ends 0.12 above the ground, which leaves three frames of straight fall before the
    // feet touch and the knees give.
    body.To(contact + 14, top, Ease::OutCubic).Spin(contact + 32, Moved(Stance(), kUp * 0.12f), turns);
    body.To(contact + 35, Dip(0.04f), Ease::Linear).To(contact + 42, Dip(0.2f), Ease::OutQuad);
    body.To(contact + 60, proud, Ease::OutBack).Hold(end - 14).To(end, Stance());
}

/// The right arm whirled `turns` times, faster and faster, by a body that leans back into it.
ClipBuilder::Motion Windmill(const Pose& from, const Pose& body, float turns) {
    return [=](float t) {
        // The speed grows from 0.45 to 1.55 times `turns` per span, and t = 1 gives exactly
        // `turns`. A whole number would leave the arm hanging down; 4.75 leaves it pointing
        // straight back, ready to drop behind the hip.
        const float turned = turns * t * (0.45f + 0.55f * t);
        Pose pose = body;
        pose.hips.y += 0.02f * Wave(turned);
        pose.torso.bend += 4 * Wave(turned);
        const Vec3 out{0, -Wave(turned + 0.25f), Wave(turned)};
        pose.rightArm = {.hand = Vec3{0.5f, 1.33f, 0} + out * 0.58f, .elbow = kRight, .curl = kFist};
        // At t = 0 this is exactly `from`, so the whirl starts without a jump. The blend is
        // complete after a fifth of the span.
        return Blend(from, pose, Eased(Ease::InOutSine, t * 5));
    };
}

/// Arms and legs paddling in the air.
Pose Flailing(Pose pose, float phase) {
    pose.leftLeg.foot.y += 0.2f * Wave(phase);
    pose.rightLeg.foot.y -= 0.2f * Wave(phase);
    pose.leftArm.hand.z -= 0.2f * Wave(phase);
    pose.rightArm.hand.z += 0.2f * Wave(phase);
    return pose;
}

}  // namespace

Finisher Flurry() {
    constexpr float kAdvance = 0.2f;
    const auto [uppercut, end] = kFlurryUppercut;
    Finisher f;
    f.attacker.To(14, Advanced(Coil(Side::Left, 1), kAdvance));
    // Sides alternate and every third blow is low, so the pattern repeats after six: left, right,
    // low left, right, left, low right. The victim's reaction takes two frames, so the punches
    // must be at least three frames apart.
    for (int punch = 0; const int frame : kFlurryPunches) {
        const bool left = punch % 2 == 0;
        // The count goes up here, so the test for 1 below means the first blow, which meets a
        // victim not yet shaken by another.
        const bool low = punch++ % 3 == 2;
        f.victim.To(frame, Snapped(Dazed(), punch == 1 ? 0 : 0.25f));
        f.victim.To(frame + 2, low ? Folded(Dazed(), 0.5f) : Snapped(Dazed(), 1, left ? -30 : 30),
                    Ease::OutQuad);
        // The victim's key for this frame has to exist by now, because the fist is aimed at where
        // his pose puts the face or belly.
        const Vec3 target = f.OnVictim(frame, low ? kBelly : kFace);
        Pose hit = Straight(left ? Side::Left : Side::Right, target, kAdvance);
        hit.hips += Vec3{0, low ? -0.1f : 0, 0.06f};
        f.attacker.To(frame, hit, Ease::InSine).Hold(frame + 1);
    }

    Pose sagging = Dazed();
    sagging.torso.bend = 20;
    f.victim.To(88, Snapped(Dazed(), 1.3f)).To(uppercut, sagging);
    // Back along the somersaults, so that he lies clear of the winner's feet rather than under them.
    f.victim.To(uppercut + 3, Moved(Launched(), kUp * 0.2f), Ease::Linear)
        .Fly(168, Crashed(-0.45f), 1.5f, -2);
    BounceAndLie(f.victim, 168, end);

    // He trembles in the coil while the victim sags. The last five frames are the blow itself,
    // which is fastest as it lands.
    f.attacker.To(90, UppercutCoil(kAdvance)).Strain(uppercut - 5);
    f.attacker.To(uppercut, Uppercut(f.OnVictim(uppercut, kFace - kUp * 0.1f), kAdvance), Ease::InQuad);
    RiseAndLand(f.attacker, uppercut, end, kAdvance, -1);
    return f;
}

Finisher Hammer() {
    constexpr float kAdvance = 0.26f;
    constexpr float kSinkPerBlow = 0.2f;
    const auto [haymaker, end] = kHammerHaymaker;
    Finisher f;
    Pose raised = Advanced(Coil(Side::Right, 0.7f), kAdvance);
    raised.hips.y = -0.03f;
    raised.torso.bend = -20;
    raised.rightArm = {.hand = {0.42f, 1.92f, -0.12f}, .elbow = {1, 0, 0.4f}, .curl = kFist, .shrug = 15};

    Pose nail = Dazed();
    float depth = 0;
    // A blow occupies the attacker from frame - 15 to frame + 5 and the victim until frame + 20,
    // so blows must be more than 20 frames apart. `nail` and `depth` carry over: the victim is
    // back at the depth of the last blow when the next one is aimed.
    for (const int frame : kHammerBlows) {
        f.victim.To(frame, nail);
        // The first blow needs a hop to get above the head.
        const float hop = std::max(0.56f - 1.3f * depth, 0.0f);
        // The crown is 0.2 lower for each blow already landed, and the hop shrinks to suit: 0.56,
        // then 0.3, then 0.04, then none.
        Pose blow = Straight(Side::Right, f.OnVictim(frame, kCrown), kAdvance);
        blow.hips.z += 0.08f;
        blow.rightArm.palm = {};
        const Vec3 crown = blow.rightArm.hand;
        Pose through = blow;
        // The fist drives down 0.3, just what the victim loses: 0.2 by sinking and 0.1 by being
        // squashed. `through` is copied before the hop is added, so the attacker drops to the
        // ground behind his fist.
        through.rightArm.hand.y -= kSinkPerBlow + 0.1f;
        through.hips.y -= 0.08f;
        blow = Moved(blow, kUp * hop);
        // The hop is for the body alone. The hand is set again to the crown it was aimed at.
        blow.rightArm.hand = crown;
        f.attacker.To(frame - 15, Advanced(Dip(0.1f), kAdvance));
        f.attacker.To(frame - 5, Moved(raised, kUp * (hop + 0.1f)), Ease::OutQuad);
        f.attacker.To(frame, blow, Ease::InQuad).To(frame + 5, through, Ease::OutQuad);

        depth += kSinkPerBlow;
        nail = Moved(Dazed(), -kUp * depth);
        nail.SetArms({.hand = {0.6f, 0.82f + depth * 0.3f, 0.24f}});
        nail.leftLeg.slides = nail.rightLeg.slides = true;
        Pose squashed = nail;
        squashed.hips.y -= 0.1f;
        squashed.head.bend = 18;
        squashed.SetArms({.hand = {0.8f, 1.6f, 0.2f}, .curl = kOpen, .shrug = 25});
        f.victim.To(frame + 4, squashed, Ease::OutCubic).To(frame + 20, nail, Ease::OutBack);
    }

    Pose pleading = nail;
    pleading.torso.bend = -4;
    pleading.head = {-22, 0, 0};
    pleading.SetArms({.hand = {0.46f, 1.56f, 0.34f}, .palm = kForward, .fingers = kUp, .curl = kOpen});
    // The head shakes a whole number of times, so it is straight again at the haymaker and the
    // flight starts from `pleading` itself.
    f.victim.To(112, pleading).Play(haymaker, [pleading](float t) {
        Pose pose = pleading;
        pose.head.twist = 32 * Wave(3 * t);
        return pose;
    });
    f.victim.To(haymaker + 6, Moved(Launched(), kUp * 0.1f), Ease::Linear)
        .Fly(196, Crashed(-0.05f), 1.4f, -3);
    BounceAndLie(f.victim, 196, end);

    Pose winding = Advanced(Coil(Side::Right, 0.4f), kAdvance);
    winding.torso.bend = -10;
    Pose hit = Uppercut(f.OnVictim(haymaker, kFace), kAdvance);
    // The victim is still sunk to his final depth, so his face is low and the attacker ducks to
    // reach it.
    hit.hips.y -= 0.14f;
    hit.pelvis.bend += 8;
    // Last() is read before Play adds the span, so the whirl blends out of the follow-through of
    // the last hammer blow.
    f.attacker.Play(132, Windmill(f.attacker.Last(), winding, 4.75f));
    f.attacker.To(haymaker - 5, UppercutCoil(kAdvance), Ease::OutQuad).To(haymaker, hit, Ease::InQuad);
    RiseAndLand(f.attacker, haymaker, end, kAdvance, 0);
    return f;
}

Finisher Slam() {
    constexpr float kAdvance = 0.24f;
    constexpr int kGrabbed = 62, kLifted = 84, kWhirled = 144, kTurns = 3;
    const auto [slam, end] = kSlam;
    Finisher f;

    // The two fighters face each other across kFinisherGap, so the gap less the attacker's advance
    // puts the victim's hips right above the attacker.
    Pose overhead{.hips = {0, 1.22f, kFinisherGap - kAdvance}, .pelvis = {.bend = 88}, .head = {.bend = -35}};
    overhead.SetArms({.hand = {0.62f, 1.75f, 0.15f}, .curl = kOpen});
    overhead.SetLegs(LegAt({0.26f, 2.08f, overhead.hips.z - 0.6f}, 130));
    const Pose heaved = Moved(overhead, {0, 0.04f, 0.18f});
    Pose hurled = Moved(Launched(), {0, 0.7f, 0.56f});
    hurled.SetLegs(LegAt({0.42f, 1.2f, 0.7f}, 0));
    Pose grabbed = Snapped(Dazed(), 0.6f);
    grabbed.hips.z += 0.14f;
    // The victim's whole timeline is written first, since the attacker's fists, and later his
    // hands, are placed by asking where the victim is at a given frame.
    f.victim.Hold(kSlamGutPunch).To(kSlamGutPunch + 5, Folded(Dazed(), 1.1f), Ease::OutCubic);
    f.victim.To(kSlamHook, Folded(Dazed(), 0.8f))
        .To(kSlamHook + 5, Snapped(Dazed(), 1.3f, -40), Ease::OutCubic);
    f.victim.To(kGrabbed, grabbed).To(kLifted, overhead, Ease::InOutCubic);
    f.victim.Play(kWhirled, [overhead](float t) {
        Pose pose = Flailing(overhead, 5 * t);
        // This must stay the same as the attacker's formula below, over the same frames, or the
        // hands and the body would part. The last value is 0 and not 1080, because the next key
        // would otherwise unwind three turns.
        pose.spin = t < 1 ? 360 * kTurns * Eased(Ease::InOutSine, t) : 0;
        return pose;
    });
    f.victim.To(slam - 9, heaved).To(slam - 4, hurled, Ease::InQuad).To(slam, Crashed(0.1f), Ease::Linear);
    f.victim.Fly(slam + 22, Crashed(-0.05f), 0.6f);
    BounceAndLie(f.victim, slam + 22, end);

    Pose gutPunch = Straight(Side::Right, f.OnVictim(kSlamGutPunch, kBelly), kAdvance);
    gutPunch.hips.y -= 0.12f;
    f.attacker.To(12, Advanced(Coil(Side::Right, 1.1f), kAdvance)).To(kSlamGutPunch, gutPunch, Ease::InQuad);
    f.attacker.Hold(kSlamGutPunch + 4).To(kSlamHook - 5, Advanced(Coil(Side::Left, 1.2f), kAdvance));
    f.attacker.To(kSlamHook, LeftHook(f.OnVictim(kSlamHook, kFace), kAdvance), Ease::InQuad)
        .Hold(kSlamHook + 4);

    // The body is keyed alone, and then given hands that stay on the victim's waist.
    const auto squat = [&](float depth, float forward, float bend) {
        Pose pose = Advanced(Crouch(depth), kAdvance);
        pose.hips.z += forward;
        pose.torso.bend += bend;
        return pose;
    };
    const auto holding = [&](Pose pose, int frame) {
        // Only height and depth come from the waist; the hands keep 0.24 out to each side. They
        // are fixed to the stage, and Timeline::Build draws them in when they lie beyond the arm's
        // reach.
        const Vec3 waist = f.OnVictim(frame, {0, 0.9f, 0.1f});
        pose.SetArms({.hand = {0.24f, waist.y, waist.z}, .anchor = Anchor::Stage, .elbow = {1, -0.5f, 0}});
        return pose;
    };
    const Pose pressing = holding(squat(0.1f, 0, -6), kLifted);
    const auto carry = [&](int from, const Timeline& body, int frames) {
        // There is a key on every frame because a blend between two distant keys would drift off
        // the victim's path. The attacker's timeline must end at `from`, while `body` counts its
        // own frames from zero.
        for (int frame = 1; frame <= frames; ++frame) {
            f.attacker.To(from + frame, holding(body.At(frame), from + frame));
        }
    };
    const Pose reaching = squat(0.6f, 0.26f, 8);
    f.attacker.To(kGrabbed, holding(reaching, kGrabbed));
    carry(kGrabbed, Timeline{reaching}.To(9, squat(0.8f, 0.16f, -10)).To(kLifted - kGrabbed, pressing),
          kLifted - kGrabbed);
    f.attacker.Play(kWhirled, [pressing](float t) {
        Pose pose = pressing;
        // One foot takes the upper half of the wave and the other the lower half, so they step in
        // turn and are both down when the whirl ends.
        pose.leftLeg.foot.y = 0.1f * std::max(Wave(6 * t), 0.0f);
        pose.rightLeg.foot.y = 0.1f * std::max(-Wave(6 * t), 0.0f);
        pose.spin = t < 1 ? 360 * kTurns * Eased(Ease::InOutSine, t) : 0;
        return pose;
    });
    const int heave = slam - kWhirled;
    // The lean back peaks nine frames before the slam, together with the victim's `heaved` key,
    // and the throw then lasts until he hits the ground.
    carry(kWhirled,
          Timeline{pressing}.To(heave - 9, squat(0.1f, 0, -22)).To(heave, squat(1, 0.3f, 42), Ease::InQuad),
          heave);
    Pose gloat = Coil(Side::Right, 1);
    gloat.hips.y = -0.08f;
    gloat.SetArms(DoubleBiceps().rightArm);
    f.attacker.Hold(slam + 6).To(slam + 26, gloat, Ease::InOutCubic).Strain(end - 14).To(end, Stance());
    return f;
}

}  // namespace brawn::art
