// The finishers done with the feet.

#include "art/fight/finishers.h"
#include "art/kit/pose_library.h"
#include "content/fight/move_timing.h"

namespace brawn::art {
namespace {

using namespace move_timing;

/// In mid-air with one leg straight out, and its sole on `target`.
Pose AirKick(Side side, Vec3 target) {
    // The rest is measured from this ankle, so the body keeps its shape at any height: a target at
    // 1.6 gives an ankle at 1.52 and hips raised by 0.57. The target's x is ignored. The pose is
    // made for the right leg and mirrored for the left.
    const Vec3 ankle = target - Vec3{0, 0.08f, 0.02f};
    Pose pose{.hips = {0, ankle.y - 0.95f, ankle.z - 0.64f},
              .pelvis = {-34, -16, 0},
              .torso = {18, 12, 0},
              .focus = 0.8f};
    pose.rightLeg = LegAt({0.06f, ankle.y, ankle.z}, -80);
    pose.leftLeg = LegAt({0.16f, ankle.y - 0.42f, ankle.z - 0.56f}, 30);
    pose.rightArm = {.hand = {0.74f, 1.1f, -0.12f}, .curl = kFist};
    pose.leftArm = {.hand = {0.5f, 1.45f, 0.34f}, .curl = kFist};
    return side == Side::Right ? pose : Mirrored(pose);
}

/// As stiff as a plank, tipped back about the heels.
Pose Stiff(float degrees) {
    constexpr Vec3 kHips{0, 0.8f, 0};
    // The hips ride on a circle of radius 0.8 about the ground. At 0 degrees they hardly move; at
    // 86 they are about 0.8 back and 0.64 down, counting the lift that grows with the angle.
    Pose pose{.hips = Euler(-degrees, 0, 0) * kHips - kHips + kUp * (0.0014f * degrees - 0.02f),
              .pelvis = {.bend = -degrees}};
    pose.SetLegs({.foot = {0.14f, 0, 0}, .heel = -0.75f * degrees});
    pose.SetArms({.hand = {0.44f, 0.72f, 0.04f}, .curl = kOpen});
    return Moved(pose, kForward * 0.3f);
}

/// A sprint with the hips at `z`, `phase` strides in.
Pose Sprinting(float z, float phase) {
    Pose pose{.hips = {0, -0.08f + 0.025f * Wave(2 * phase), z}, .pelvis = {.bend = 28}, .focus = 0.9f};
    const auto side = [&](Arm& arm, Leg& leg, float own) {
        // Running a quarter ahead of the swing, the lift is above zero just while the foot travels
        // forward, so the foot is down while it goes back.
        const float lift = std::max(Wave(own + 0.25f), 0.0f);
        leg = LegAt({0.15f, 0.19f + 0.3f * lift, z - 0.1f + 0.32f * Wave(own)}, 35 - 25 * Wave(own));
        // The hand swings against the leg of its own side.
        arm = {.hand = {0.4f, 1.2f - 0.24f * Wave(own), 0.18f - 0.24f * Wave(own)}, .curl = kFist};
    };
    side(pose.rightArm, pose.rightLeg, phase);
    side(pose.leftArm, pose.leftLeg, phase + 0.5f);
    return pose;
}

}  // namespace

Finisher Tornado() {
    const auto [last, end] = kTornadoLastKick;
    Finisher f;
    Pose coil = Coil(Side::Right, 1.3f);
    coil.hips.y = -0.28f;
    f.attacker.To(14, coil).Strain(22);
    for (const int frame : kTornadoKicks) {
        const bool first = frame == kTornadoKicks[0];
        f.victim.To(frame, Snapped(Dazed(), first ? 0 : 0.2f));
        f.victim.To(frame + 4, Snapped(Dazed(), 1.2f, 55), Ease::OutCubic);
        const Pose kick = AirKick(Side::Right, f.OnVictim(frame, kFace));
        // Each kick adds one whole turn. The first gathers speed from rest; the later ones turn
        // evenly, so that the whirl does not pause between kicks.
        f.attacker.Spin(frame, kick, -1, first ? Ease::InSine : Ease::Linear);
    }

    // The last kick sets the victim spinning like a top. It runs down, stands a moment, and topples.
    Pose top = Moved(Stiff(0), kUp * 0.3f);
    top.head = {-18, 0, 15};
    top.SetArms({.hand = {0.88f, 1.42f, 0}, .curl = kOpen});
    top.leftLeg = LegAt({0.42f, 0.62f, -0.1f}, 50);
    f.victim.To(last, Dazed()).Spin(last + 24, Moved(top, -kForward * 0.5f), 3);
    // The spin before averages 3 turns in 24 frames, or 0.125 a frame. This one starts at about
    // 0.12, twice its own average, and slows to a stop, so no change of speed shows where they
    // meet.
    f.victim.Spin(last + 58, Stiff(0), 2, Ease::OutQuad).Hold(last + 64);
    // The cube makes him hang before he falls: halfway through he has tipped less than 11 of the
    // 86 degrees.
    f.victim.Play(last + 86, [](float t) { return Stiff(86 * t * t * t); });
    const Pose flat = f.victim.Last();
    // The jolt and the lying pose take their place from where the topple ended, so that he does
    // not slide along the floor.
    const Pose jolted = Crashed(flat.hips.z);
    f.victim.To(last + 94, jolted, Ease::OutQuad);
    f.victim.To(last + 110, Moved(LieOnBack(), kForward * flat.hips.z), Ease::OutBounce).Hold(end);

    Pose bow = Stance();
    bow.pelvis = {28, 6, 0};
    bow.torso.bend = 18;
    bow.hips.z -= 0.1f;
    bow.focus = 0;
    bow.SetArms({.hand = {0.06f, 1.25f, 0.38f}, .elbow = {1, -0.5f, 0}, .fingers = kUp, .curl = kOpen});
    const Pose kick = AirKick(Side::Right, f.OnVictim(last, kFace));
    f.attacker.Spin(last - 7, Moved(Tuck(), {0, 0.95f, 0.1f}), -1)
        .To(last, kick, Ease::InCubic)
        .Hold(last + 4);
    f.attacker.Spin(last + 22, Moved(Stance(), kUp * 0.1f), -1).To(last + 24, Dip(0.04f), Ease::Linear);
    f.attacker.To(last + 31, Dip(0.22f), Ease::OutQuad).To(last + 50, Stance()).Hold(last + 70);
    // The bow is reached on the very frame at which the victim's topple ends.
    f.attacker.To(last + 86, bow).Hold(end - 16).To(end, Stance());
    return f;
}

Finisher FlyingKick() {
    constexpr float kRunUp = -0.85f;
    constexpr float kPushPerKick = 0.05f;
    const auto [dropKick, end] = kDropKick;
    Finisher f;
    f.attacker.To(9, Dip(0.2f)).To(13, Moved(Tuck(), {0, 0.15f, -0.1f}), Ease::Linear);
    f.attacker.Fly(38, Sprinting(kRunUp, 0), 0.7f, -1);
    // The legs whirl on the spot before they bite.
    f.attacker.Play(72, [](float t) { return Sprinting(kRunUp - 0.1f * t, 4 * t * (0.6f + 0.4f * t)); });
    // The sprint on the spot ends after four whole strides at about 0.165 strides a frame. This
    // one does 2 in 12 frames, about 0.167, so the legs run on evenly while the body shoots
    // forward.
    f.attacker.Play(84, [](float t) { return Sprinting(Lerp(kRunUp - 0.1f, -0.3f, t * t), 2 * t); });

    Pose alarmed = Snapped(Dazed(), 0.3f);
    alarmed.SetArms({.hand = {0.56f, 1.7f, 0.2f}, .palm = kForward, .curl = kOpen});
    f.victim.To(30, Snapped(Dazed(), 0.4f, 20)).To(56, Dazed()).To(66, alarmed, Ease::OutBack).Strain(88);
    Pose reeling = Dazed();
    for (int kick = 0; const int frame : kFlyingKicks) {
        const bool left = kick++ % 2 == 0;
        f.victim.To(frame, Snapped(reeling, 0.3f));
        // The push comes after the key of the contact, so this kick lands where the victim stood
        // and the next is aimed 0.05 further on.
        reeling = Moved(reeling, -kForward * kPushPerKick);
        f.victim.To(frame + 3, Snapped(reeling, 1.2f, left ? -25 : 25), Ease::OutCubic);
        const Pose pose = AirKick(left ? Side::Left : Side::Right, f.OnVictim(frame, kFace));
        // `kick` has already been counted up, so 1 is the first kick, which is a leap out of the
        // sprint. The others pass from leg to leg in the air.
        if (kick == 1) {
            f.attacker.Fly(frame, pose, 0.3f);
        } else {
            f.attacker.To(frame, pose, Ease::InSine);
        }
        f.attacker.Hold(frame + 1);
    }
    f.victim.To(dropKick, reeling).To(dropKick + 3, Moved(Launched(), {0, 0.15f, -0.3f}), Ease::Linear);
    f.victim.Fly(192, Crashed(-0.6f), 1.7f, -3);
    BounceAndLie(f.victim, 192, end);

    Pose both = AirKick(Side::Right, f.OnVictim(dropKick, kFace));
    both.pelvis = {-72, 0, 0};
    both.torso = {16, 0, 0};
    both.focus = 0.4f;
    both.rightLeg.foot.x = 0.11f;
    // A leg's x counts outwards on its own side, so a plain copy gives a symmetrical pair.
    both.leftLeg = both.rightLeg;
    both.SetArms({.hand = {0.78f, 1.6f, 0}, .curl = kFist});
    Pose gathered = both;
    gathered.hips += Vec3{0, 0.3f, -0.1f};
    // The right foot is shifted first and the left takes the result, which keeps the feet
    // together.
    gathered.leftLeg.foot = gathered.rightLeg.foot += Vec3{0, 0.2f, -0.44f};
    Pose landed = Dip(0.36f);
    landed.torso.bend = 22;
    landed.rightArm = {.hand = {0.2f, 0.08f, 0.3f}, .anchor = Anchor::Stage, .curl = kFist};
    landed.leftArm = {.hand = {0.74f, 1.2f, -0.3f}, .curl = kOpen};
    f.attacker.To(dropKick - 5, gathered, Ease::OutQuad).To(dropKick, both, Ease::InQuad).Hold(dropKick + 4);
    f.attacker.Fly(dropKick + 34, Moved(Tuck(), -kUp * 0.05f), 0.7f, -1);
    f.attacker.To(dropKick + 40, landed, Ease::OutQuad).Hold(end - 22).To(end, Stance());
    return f;
}

}  // namespace brawn::art
