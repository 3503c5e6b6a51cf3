// What slappers do between slaps, and what the spectators do about it.

#include "art/kit/recipe.h"
#include "art/slap/slap_poses.h"

namespace brawn::art {
namespace {

using Motion = ClipBuilder::Motion;

/// Into a motion and through it; the animator's fade leads out.
Clip Antic(std::string name, const char* face, float seconds, const Motion& motion) {
    // The eased step ends on motion(0), the pose Play begins with, so the two join without a jump.
    // It also adds 0.22 s: Beckon's 1.3 s make a clip of 1.52 s.
    return ClipBuilder{std::move(name), Stand()}
        .Event(face)
        .To(motion(0), 0.22f)
        .Play(seconds, motion)
        .Build();
}

Clip Repeating(std::string name, const char* face, float seconds, Motion motion) {
    // The motion must be back at its first pose when phase reaches 1, or the loop would jerk.
    // Phases inside Wave and Hop are therefore multiplied by whole numbers.
    return ClipBuilder::Cycle(std::move(name), seconds, std::move(motion)).EventAt(0.05f, face).Build();
}

/// A dance that goes once round in four beats, so that a winner on either side shows the camera his face.
Clip Twirling(std::string name, float beatSeconds, const Motion& beat) {
    const auto motion = [beat](float phase) {
        // Four beats fit in one cycle: phase 0.3 gives 1.2, which is 0.2 of the way through the
        // second beat. The value drops back to 0 after each beat, so `beat` has to loop smoothly
        // by itself.
        Pose pose = beat(std::fmod(4 * phase, 1.0f));
        // Overwrites the beat's own spin. 360 at the end faces the same way as 0 at the start,
        // which closes the loop.
        pose.spin = 360 * phase;
        return pose;
    };
    return ClipBuilder::Cycle(std::move(name), 4 * beatSeconds, motion)
        .FollowThrough(0)
        .EventAt(0.05f, "Cheer")
        .Build();
}

float Hop(float phase) {
    // Halving the phase and folding the negative half upward gives one bump per unit of phase: 0
    // at whole numbers, with a sharp corner like a bounce, and 1 midway. Wave(phase / 2) alone
    // would need two units to repeat.
    return std::abs(Wave(phase / 2));
}

Pose WarmingUp(float phase) {
    Pose pose = Ready();
    pose.hips.y += 0.018f * Wave(2 * phase);
    pose.torso.twist += 6 * Wave(phase);
    // Added to the reach that Ready sets, so 0.14 sweeps from 0.04 to 0.24. The offset makes the
    // hand trail the bob of the hips.
    pose.rightArm.hand.z += 0.1f * Wave(2 * phase - 0.15f);
    return pose;
}

/// The knees knock.
Pose Dreading(float phase) {
    Pose pose = Braced();
    pose.hips.y = -0.025f;
    // Runs from -24 to 8, so the knees spend longer turned in than out. Three knocks in Waiting's
    // 0.5 s make six a second.
    pose.leftLeg.kneeOut = pose.rightLeg.kneeOut = -8 + 16 * Wave(3 * phase);
    pose.head.lean = 1.5f * Wave(3 * phase);
    return pose;
}

Pose Beckoning(float phase) {
    Pose pose = HandsOnHips();
    // One value from 0 to 1 drives nod, hand and fingers together: at 1 the hand is higher, nearer
    // (z 0.40 instead of 0.56) and fully curled.
    const float pull = 0.5f + 0.5f * Wave(3 * phase);
    pose.head = {-8 * pull, 0, 8};
    pose.rightArm = {.hand = {0.3f, 1.25f + 0.2f * pull, 0.56f - 0.16f * pull}, .palm = kUp, .curl = pull};
    return pose;
}

/// Right here, please.
Pose OfferingCheek(float phase) {
    Pose pose = Braced();
    pose.torso.bend = 12;
    pose.head = {-16, 30, 10};
    // The hand moves between x 0.26 and 0.39, and Hop's sharp corner at 0.26 makes each of the
    // four returns a tap.
    pose.leftArm = {
        .hand = {0.26f + 0.13f * Hop(4 * phase), 1.55f, 0.17f}, .elbow = {1, -1, 0.3f}, .curl = kOpen};
    return pose;
}

Pose Clucking(float phase) {
    Pose pose = Crouch(0.25f + 0.15f * Wave(4 * phase));
    // The head runs 0.2 of a cycle ahead of the crouch and the elbows, so that the parts don't
    // move as one block.
    pose.head.bend = 16 * Wave(4 * phase + 0.2f);
    pose.SetArms(
        {.hand = {0.3f, 1.2f, 0.24f}, .elbow = {1, -0.2f + 1.1f * Wave(4 * phase), -0.4f}, .curl = kFist});
    return pose;
}

Pose Flexing(float phase) {
    Pose pose = DoubleBiceps();
    pose.torso.twist = 35 * Wave(phase);
    // Hop is never negative, so the hips only dip below the pose, four times for each full twist
    // from side to side.
    pose.hips.y -= 0.04f * Hop(4 * phase);
    return pose;
}

Pose Laughing(float phase) {
    Pose pose = Stand();
    pose.hips.y = -0.03f - 0.025f * Wave(6 * phase);
    pose.torso.bend = -20 + 5 * Wave(6 * phase);
    pose.head.bend = -18 + 7 * Wave(6 * phase - 0.1f);
    pose.leftArm = {.hand = {0.15f, 0.98f, 0.3f}, .elbow = kRight, .curl = kOpen};
    pose.rightArm = {.hand = {0.25f, 1.15f, 0.58f}, .curl = kGrip};
    return pose;
}

/// It hurt the hand more.
Pose ShakingHand(float phase) {
    Pose pose = Crouch(0.2f);
    pose.head = {12, 30, 0};
    pose.rightArm = {.hand = {0.56f, 1.25f + 0.14f * Wave(7 * phase), 0.25f}, .palm = -kUp, .curl = kOpen};
    return pose;
}

Pose Despairing(float phase) {
    // Serves both Facepalm, once in 1.1 s, and the looping Despair in 2.4 s, so it has to close on
    // itself even though Facepalm doesn't need it.
    Pose pose = Slump();
    pose.torso.twist = 14 * Wave(2 * phase);
    pose.head.twist = 20 * Wave(2 * phase);
    pose.SetArms({.hand = {0.23f, 1.66f, 0.16f}, .elbow = {0.6f, -0.6f, 1}, .curl = kOpen});
    return pose;
}

Pose Jumping(float phase) {
    // The pose is fully Victory once Hop reaches 0.65; the cap keeps the blend from overshooting.
    // At Hop 0 some 0.35 of Victory is already mixed into the crouch.
    Pose pose = Blend(Crouch(0.3f), Victory(), std::min(1.0f, 0.35f + Hop(phase)));
    // The feet leave the ground only when Hop passes 0.25, by which time the blend is at 0.6, so
    // he straightens before he rises. The peak is 0.3.
    return Moved(pose, kUp * std::max(0.0f, 0.4f * Hop(phase) - 0.1f));
}

Pose Disco(float phase) {
    Pose pose = HandsOnHips();
    const float up = 0.5f + 0.5f * Wave(phase);
    // The hips sway twice while the arm goes up and down once.
    pose.hips = {0.1f * Wave(2 * phase), -0.07f, 0};
    pose.pelvis.lean = -10 * Wave(2 * phase);
    pose.torso = {8 - 20 * up, 30 * up - 12, 12 * Wave(2 * phase)};
    pose.rightArm = {.hand = Lerp(Vec3{0.1f, 0.95f, 0.4f}, Vec3{0.62f, 1.85f, 0.12f}, up), .curl = kGrip};
    return pose;
}

Pose Pumping(float phase) {
    Pose pose = HandsOnHips();
    pose.hips.y = -0.06f + 0.05f * Hop(phase);
    pose.torso.lean = -6 * Hop(phase);
    pose.rightArm = {.hand = {0.45f, 1.5f + 0.4f * Hop(phase), 0.2f}, .elbow = {1, -1, 0}, .curl = kFist};
    return pose;
}

Pose Waving(float phase) {
    Pose pose = Stand();
    pose.hips = {0.05f * Wave(phase), -0.04f, 0};
    pose.torso.lean = 10 * Wave(phase - 0.08f);
    pose.SetArms({.hand = {0.45f, 1.85f, 0.12f}, .elbow = kRight, .palm = kForward, .curl = kOpen});
    // A hand's x counts outward on its own side, as the shared SetArms value shows. Opposite signs
    // therefore carry both hands the same way.
    pose.rightArm.hand.x += 0.14f * Wave(phase - 0.15f);
    pose.leftArm.hand.x -= 0.14f * Wave(phase - 0.15f);
    return pose;
}

Motion Clapping(float height) {
    // Captured by value, because the returned motion outlives this call.
    return [height](float phase) {
        Pose pose = Stand();
        pose.hips.y = -0.02f - 0.02f * Hop(7 * phase);
        // The palms meet at x 0.06 whenever Hop is 0, and part to 0.26 between claps. Phase 0
        // starts with them together.
        pose.SetArms(
            {.hand = {0.06f + 0.2f * Hop(7 * phase), height, 0.38f}, .elbow = {1, -1, 0}, .curl = kOpen});
        return pose;
    };
}

Pose Moping(float phase) {
    Pose pose = Slump();
    pose.head.twist = 18 * Wave(phase);
    return pose;
}

const Recipe kAntics{
    "models/clips/slap_antics.glb", [] {
        return ClipSet(
            {Repeating("Ready", "Calm", 1.4f, WarmingUp), Repeating("Waiting", "Calm", 0.5f, Dreading),
             Antic("Beckon", "Angry", 1.3f, Beckoning), Antic("OfferCheek", "Cheer", 1.3f, OfferingCheek),
             Antic("Cluck", "Cheer", 1.4f, Clucking), Antic("Flex", "Cheer", 1.1f, Flexing),
             Antic("Laugh", "Cheer", 1.1f, Laughing), Antic("SoreHand", "Angry", 1.1f, ShakingHand),
             Antic("Facepalm", "Angry", 1.1f, Despairing), Repeating("Jump", "Cheer", 0.55f, Jumping),
             Repeating("Disco", "Cheer", 1, Disco), Twirling("VictoryJump", 0.55f, Jumping),
             Twirling("VictoryDisco", 0.8f, Disco), Repeating("Pump", "Cheer", 0.55f, Pumping),
             Repeating("Wave", "Calm", 1.15f, Waving), Antic("Clap", "Cheer", 1.7f, Clapping(1.25f)),
             Antic("HighClap", "Cheer", 1.7f, Clapping(1.72f)), Repeating("Despair", "Cry", 2.4f, Despairing),
             Repeating("Mope", "Cry", 1.6f, Moping)});
    }};

}  // namespace
}  // namespace brawn::art
