// Everything in a fight short of the finishers.

#include "art/fight/fight_poses.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"
#include "content/fight/move_timing.h"

namespace brawn::art {
namespace {

using namespace move_timing;

// Where a fist meets someone who stands guard at the usual distance.
constexpr Vec3 kChin{0, 1.52f, 0.88f};
constexpr Vec3 kRibs{-0.08f, 1.04f, 0.92f};
/// The paces at which the fight walks a body, in model units a second.
constexpr float kForwardSpeed = 1.95f;
// Kept positive; the shuffle for walking back is given the negated value.
constexpr float kBackSpeed = 1.5f;

// The loop closes because each wave runs a whole number of times per cycle, here once or twice; a
// factor such as 1.5 would jump at the seam. The small offsets make the torso and hands trail the
// hips.
Clip Idle() {
    const auto motion = [](float phase) {
        Pose pose = Stance();
        pose.hips += Vec3{0, 0.03f * Wave(2 * phase), 0.03f * Wave(phase)};
        pose.torso.bend -= 2.5f * Wave(2 * phase - 0.15f);
        pose.torso.twist += 5 * Wave(phase - 0.1f);
        pose.leftArm.hand += Vec3{0, 0.025f * Wave(2 * phase - 0.2f), 0.03f * Wave(phase + 0.1f)};
        pose.rightArm.hand += Vec3{0, 0.025f * Wave(2 * phase - 0.3f), -0.02f * Wave(phase + 0.1f)};
        pose.leftLeg.heel = 6 + 6 * Wave(2 * phase);
        pose.rightLeg.heel += 10 * Wave(2 * phase);
        return pose;
    };
    return ClipBuilder::Cycle("idle", 1, motion).Build();
}

/// A boxer's shuffle on the spot: a planted foot goes back at `speed`.
Clip Shuffle(std::string name, float speed) {
    constexpr float kSeconds = 0.3f;
    const auto motion = [speed](float phase) {
        Pose pose = Stance();
        pose.hips.y += 0.02f * Wave(phase);
        // The sign of the speed sets the lean: nearly 6 degrees forward at 1.95 and 4.5 back at
        // -1.5.
        pose.pelvis.bend += 3 * speed;
        const auto step = [&](Leg& leg, float own) {
            const float swing = InverseLerp(0, 0.5f, own);
            // In the first half of its cycle a foot swings from -0.25 to +0.25 of the distance
            // walked per cycle. In the second half `swing` stays at 1 and the foot slides back
            // over the same stretch, which is half the distance in half the time, so it moves at
            // exactly `speed`. At 1.95 the foot ranges about 0.15 to either side of its place in
            // the stance.
            leg.foot.z += speed * kSeconds * (Eased(Ease::InOutQuad, swing) - own - 0.25f);
            // Zero at both ends of the swing, so the foot is flat on the ground while planted; the
            // peak is 0.07, halfway.
            leg.foot.y = 0.28f * swing * (1 - swing);
            leg.heel += 60 * swing * (1 - swing);
        };
        // The left foot steps first when going forward and the right when going back. The other
        // runs half a cycle behind, wrapped into 0 to 1 because `step` expects that range.
        step(speed > 0 ? pose.leftLeg : pose.rightLeg, phase);
        step(speed > 0 ? pose.rightLeg : pose.leftLeg, glm::fract(phase + 0.5f));
        return pose;
    };
    return ClipBuilder::Cycle(std::move(name), kSeconds, motion).Build();
}

Clip Stunned() {
    const auto motion = [](float phase) {
        Pose pose = Dazed();
        // The sideways wave is a quarter cycle ahead of the one in depth, so the hips go round in
        // an oval instead of along a line. The torso follows later and the head later still, which
        // makes the head loll.
        pose.hips += Vec3{0.04f * Wave(phase + 0.25f), 0.025f * Wave(2 * phase), 0.06f * Wave(phase)};
        pose.torso.bend += 12 * Wave(phase - 0.15f) - 4;
        pose.torso.lean = 9 * Wave(phase + 0.1f);
        pose.head = {16 * Wave(phase - 0.28f), 0, 16 * Wave(phase - 0.03f)};
        pose.leftArm.hand.z += 0.14f * Wave(phase - 0.25f);
        pose.rightArm.hand.z += 0.14f * Wave(phase - 0.35f);
        return pose;
    };
    return ClipBuilder::Cycle("idle_3", 1.5f, motion).Build();
}

// The one guard pose behind the blocking loop, the blocked hit and the start of the parry. They
// join without a jump because they share it, so change it here and not in one of them.
Pose Covered() {
    Pose pose = Dip(0.06f);
    pose.hips.z -= 0.05f;
    pose.pelvis.twist = 12;
    pose.head.bend = 20;
    pose.SetArms({.hand = {0.13f, 1.66f, 0.35f}, .elbow = {0.1f, -1, 0.6f}, .curl = kFist, .shrug = 12});
    return pose;
}

Clip BlockedHit() {
    Pose jolted = Covered();
    jolted.hips.z -= 0.1f;
    jolted.torso.bend -= 16;
    jolted.leftLeg.heel = -20;
    // It ends in the guard and not in the stance, so that the blocking loop can carry on from it.
    return Timeline{Covered()}.To(3, jolted, Ease::OutCubic).To(14, Covered()).Build("blockingHighHit");
}

Clip Parry() {
    Pose swat = Coil(Side::Left, 0.5f);
    swat.torso.bend = -14;
    swat.leftArm = {.hand = {0.42f, 1.62f, 0.52f}, .palm = kForward, .curl = kOpen};
    swat.rightArm = Coil(Side::Right, 1).rightArm;
    return Timeline{Covered()}.To(5, swat, Ease::OutBack).Hold(9).To(20, Stance()).Build("parryHigh");
}

/// The fight lifts the body; this is only what the limbs do.
Clip Jump(std::string name, float lean) {
    // The hips stay close to standing height, and only the feet are drawn up. A real rise here
    // would be added to the one the fight gives. The same pose serves on the way up and on the way
    // down.
    Pose stretch = Stance();
    stretch.hips.y = 0.04f;
    stretch.leftLeg = LegAt({0.17f, 0.24f, 0.1f}, 45);
    stretch.rightLeg = LegAt({0.2f, 0.24f, -0.16f}, 55);
    Pose top = Tuck();
    top.pelvis.bend += lean;
    top.leftArm.hand += Vec3{0.15f, 0.15f, 0};
    top.rightArm.hand += Vec3{0.25f, 0, -0.15f};
    return Timeline{Dip(0.1f)}
        .To(5, stretch, Ease::OutQuad)
        .To(16, top)
        .Hold(22)
        .To(34, stretch)
        .To(40, Stance())
        .Build(std::move(name));
}

// The frame of contact comes from the strike's timing, so the picture and the hit agree. The
// wind-up takes half of that, rounded down: a contact at frame 7 coils by frame 3. `contact` must
// be at least 2 and `total` more than contact + 8, or two keys would meet and Play would throw.
Clip Punch(std::string name, Strike strike, const Pose& coil, const Pose& contact, const Pose& through) {
    return Timeline{Stance()}
        .To(strike.contact / 2, coil, Ease::OutQuad)
        .To(strike.contact, contact, Ease::InQuad)
        .To(strike.contact + 4, through, Ease::OutCubic)
        .To(strike.total - 4, Dip(0.025f))
        .To(strike.total, Stance())
        .Build(std::move(name));
}

Pose Leaning(Pose pose, float distance) {
    pose.hips.z += distance;
    // The lean is tied to the step: 0.02 forward bends 1.2 degrees, and 0.06 bends 3.6.
    pose.pelvis.bend += 60 * distance;
    return pose;
}

Clip StraightPunch(std::string name, Strike strike, Side side, float windUp) {
    // The follow-through aims 0.14 beyond the chin, so the fist goes on through the point of
    // contact and does not stop dead on it.
    return Punch(std::move(name), strike, Coil(side, windUp), Leaning(Straight(side, kChin), 0.02f),
                 Leaning(Straight(side, kChin + kForward * 0.14f), 0.06f));
}

Clip Hook() {
    // The follow-through is aimed past the ribs, across and a little up, to carry on the sweep of
    // the hook.
    Pose through = LeftHook(kRibs + Vec3{0.18f, 0.12f, 0.04f});
    through.torso.twist += 14;
    return Punch("Hook", kHook, Coil(Side::Left, 1.1f), LeftHook(kRibs), through);
}

Clip Kick() {
    Pose chamber = Stance();
    chamber.hips = {-0.06f, -0.03f, 0.1f};
    chamber.pelvis = {-10, -8, -6};
    chamber.torso.bend = 12;
    chamber.rightLeg = LegAt({0.16f, 0.6f, 0.24f}, 20);
    // Copied from the chamber, so whatever is not set again below, such as the left arm, stays as
    // it was there.
    Pose contact = chamber;
    contact.hips = {-0.08f, 0, 0.24f};
    contact.pelvis = {-34, -30, -12};
    contact.torso = {12, 22, 0};
    contact.leftLeg.heel = 16;
    // The standing foot turns out and its heel comes up, to go with the hips as they twist into
    // the kick.
    contact.leftLeg.toeOut = 30;
    contact.rightLeg = LegAt({0.02f, 1.08f, 0.86f}, -85);
    contact.rightArm = {.hand = {0.56f, 0.9f, -0.15f}, .curl = kFist};
    Pose through = contact;
    through.hips.z += 0.05f;
    through.pelvis.bend -= 6;
    through.rightLeg.foot += Vec3{0, 0.08f, 0.08f};
    // The leg folds back through the same chamber pose before it is set down. The fixed steps need
    // a contact after frame 9 and a total of more than contact + 18.
    return Timeline{Stance()}
        .To(3, Dip(0.05f))
        .To(9, chamber)
        .To(kKick.contact, contact, Ease::InQuad)
        .To(kKick.contact + 6, through, Ease::OutCubic)
        .To(kKick.contact + 13, chamber)
        .To(kKick.total - 5, Dip(0.04f))
        .To(kKick.total, Stance())
        .Build("Kick");
}

/// Starts well into the blow, so that the frame of the hit already shows it.
Clip Reaction(std::string name, const Pose& struck, int frames) {
    // The first pose is 35 percent of the way to `struck`, and the rest follows within four
    // frames. `frames` must be more than 8, or the recovery key would not come after the blow.
    return Timeline{Blend(Stance(), struck, 0.35f)}
        .To(4, struck, Ease::OutCubic)
        .To(frames - 4, Dip(0.03f))
        .To(frames, Stance())
        .Build(std::move(name));
}

Clip KnockBack() {
    Pose thrown = Folded(Stance(), 0.8f);
    thrown.hips.y += 0.16f;
    thrown.SetArms({.hand = {0.4f, 1.4f, 0.58f}, .curl = kOpen});
    thrown.leftLeg = LegAt({0.18f, 0.3f, 0.24f}, -20);
    thrown.rightLeg = LegAt({0.24f, 0.22f, -0.04f}, 20);
    Pose teeter = Snapped(Stance(), 1.1f);
    teeter.hips.z -= 0.1f;
    teeter.leftLeg = LegAt({0.18f, 0.3f, 0.28f}, -35);
    teeter.leftArm.hand = {0.6f, 1.7f, 0.2f};
    // The body is folded by the blow, then swings over backwards and totters before it finds its
    // feet, all within half a second.
    return Timeline{Folded(Stance(), 0.4f)}
        .To(5, thrown, Ease::OutCubic)
        .To(15, teeter)
        .To(25, Dip(0.07f))
        .To(30, Stance())
        .Build("getHitKnockBack");
}

Clip FallDown() {
    Timeline body{Snapped(Stance(), 0.6f)};
    body.To(4, Launched(), Ease::OutQuad).Fly(26, Crashed(-0.4f), 0.45f);
    // Begins at the frame where the flight ends in the crash. The finishers end their falls with
    // the same helper, so a change to it shows there too.
    BounceAndLie(body, 26, 70);
    return body.Build("fallDown");
}

/// Pounds a fist into a palm twice, and beckons.
Clip Intro() {
    Pose apart = Stance();
    apart.hips.y = -0.04f;
    apart.torso.bend = -10;
    apart.leftArm = {.hand = {0.1f, 1.12f, 0.44f}, .elbow = {1, -1, 0}, .palm = kUp, .curl = kOpen};
    apart.rightArm = {.hand = {0.4f, 1.7f, 0.25f}, .elbow = {1, -0.4f, 0}, .curl = kFist};
    Pose pound = Dip(0.06f);
    // The open palm is the same in both poses, so only the fist travels and meets it in the same
    // place each time.
    pound.leftArm = apart.leftArm;
    pound.rightArm = {.hand = {-0.03f, 1.23f, 0.43f}, .elbow = {1, -0.4f, 0}, .curl = kFist};
    Pose reach = Coil(Side::Right, 0.6f);
    reach.head.bend = -10;
    reach.rightArm = HandsOnHips().rightArm;
    reach.leftArm = {.hand = {0.5f, 1.3f, 0.5f}, .palm = kUp, .curl = kOpen};
    Pose beckon = reach;
    beckon.leftArm.hand = {0.42f, 1.46f, 0.36f};
    beckon.leftArm.curl = kGrip;
    beckon.head.bend = -18;
    Timeline body{Stance()};
    body.To(12, apart).To(18, pound, Ease::InQuad).To(30, apart).To(36, pound, Ease::InQuad).Hold(42);
    body.To(55, reach).To(62, beckon).To(69, reach).To(76, beckon).Hold(84);
    // The last gesture is held until frame 84, so kIntroFrames must be greater than that. The clip
    // ends in the stance, from which the idle loop starts.
    return body.To(kIntroFrames, Stance()).Build("Intro");
}

/// Leaps for joy and flexes. It stays on the spot and ends on a pose that can be held.
Clip Outro() {
    Pose landed = Crouch(0.6f);
    landed.SetArms({.hand = {0.46f, 1.2f, 0.34f}, .curl = kFist});
    Pose top = Moved(Victory(), kUp * 0.42f);
    top.SetLegs(LegAt({0.3f, 0.76f, -0.24f}, 70));
    Pose crab = Crouch(0.35f);
    crab.torso.bend = 16;
    crab.SetArms({.hand = {0.22f, 0.95f, 0.38f}, .elbow = kRight, .curl = kFist, .hunch = 14});
    Pose admire = DoubleBiceps();
    admire.head = {-4, 30, 0};
    Timeline body{Stance()};
    // The feet touch down at 44 almost upright, and the knees give only after that, until 51.
    body.To(14, landed).To(30, top, Ease::OutQuad).To(44, Crouch(0.1f), Ease::InQuad);
    body.To(51, landed, Ease::OutQuad).To(64, crab).Strain(88).To(104, DoubleBiceps(), Ease::OutBack);
    // The last key is the pose to be held, so there is no return to the stance. kOutroFrames must
    // be greater than 126.
    return body.Strain(126).To(kOutroFrames, admire).Build("Outro");
}

// The three jumps differ only in lean, and the two shuffles only in speed and its sign, so a
// change to either function alters the whole group.
Model Moves() {
    return ClipSet({Idle(),
                    Shuffle("moveForward", kForwardSpeed),
                    Shuffle("moveBack", -kBackSpeed),
                    Stunned(),
                    ClipBuilder{"blockingHighPose", Covered()}.Loop(0.8f).Breathe().Build(),
                    BlockedHit(),
                    Parry(),
                    Jump("jumpStraight", 0),
                    Jump("jumpBack", -22),
                    Jump("jumpForward", 18),
                    StraightPunch("Jab", kJab, Side::Left, 0.3f),
                    StraightPunch("Cross", kCross, Side::Right, 0.8f),
                    Hook(),
                    Kick(),
                    Reaction("getHitHigh", Snapped(Stance(), 1, -12), 20),
                    Reaction("getHitLow", Folded(Stance(), 1), 24),
                    KnockBack(),
                    FallDown(),
                    Intro(),
                    Outro()});
}

const Recipe kMoves{"models/clips/fight.glb", Moves};

}  // namespace
}  // namespace brawn::art
