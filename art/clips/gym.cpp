// The exercises, one repetition each. They all but stop between taps, so no pose may hang in the air.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"
#include "art/kit/skeleton.h"
#include "content/characters/gym_fit.h"

namespace brawn::art {
namespace {

using namespace gym_fit;

// Shared by all five exercises; the two clips on the bar have lengths of their own.
constexpr float kRepetitionSeconds = 1.2f;

/// The beats that the presses share.
struct Press {
    /// 0 at rest and 1 at the bottom: down, a grind through the sticking point, and a snap past the top.
    float depth;
    /// 1 at the sticking point.
    float strain;
    /// 1 at the lockout.
    float snap;
    /// Swings both ways while straining.
    float shake;
};

// The bottom comes at 0.34, or 0.41 s in, and the hardest point at 0.56. At 0.8 the depth is
// -0.04, a little above rest, and it settles by the end of the cycle.
Press PressAt(float phase) {
    const float strain = Curve(phase, {{0, 0}, {0.36f, 0}, {0.56f, 1}, {0.68f, 0.9f}, {0.8f, 0}});
    // The shake is scaled by the strain, so it vanishes at rest and at the bottom and leaves no
    // jerk at the seam.
    return {
        Curve(phase, {{0, 0}, {0.34f, 1}, {0.42f, 0.97f}, {0.54f, 0.62f}, {0.66f, 0.48f}, {0.8f, -0.04f}}),
        strain, Curve(phase, {{0, 0}, {0.68f, 0}, {0.82f, 1}}), strain * Wave(9 * phase)};
}

Clip Repetition(std::string name, ClipBuilder::Motion motion) {
    return ClipBuilder::Cycle(std::move(name), kRepetitionSeconds, std::move(motion)).Tremble(0.5f).Build();
}

Pose Squat(float phase) {
    const Press press = PressAt(phase);
    // The depth of -0.04 reaches `Crouch` as about -0.042, so that has to cope with slightly less
    // than 0.
    Pose pose = Crouch(1.06f * press.depth);
    pose.pelvis.bend += 6 * press.strain;
    pose.torso.bend -= 7 * press.snap;
    pose.torso.lean = 2.5f * press.strain + 0.8f * press.shake;
    pose.head.bend = -14 * press.strain - 7 * press.snap;
    // The knees cave in under strain and wobble as they do: at full strain by 4 to 14 degrees.
    // Both legs get the same number, which moves them symmetrically.
    for (Leg* leg : {&pose.leftLeg, &pose.rightLeg}) leg->kneeOut += 5 * press.shake - 9 * press.strain;
    pose.SetArms({.hand = kSquatBar + kRight * kSquatGrip,
                  .anchor = Anchor::Chest,
                  .elbow = {0.4f, -1, -0.1f},
                  .palm = {0, 0.3f, 1},
                  .fingers = {0, 1, -0.3f},
                  .curl = kGrip,
                  .hunch = -10});
    return pose;
}

/// The palm turns up as the weight rises, so that it clears the thigh.
Arm CurlingArm(float lift) {
    constexpr float kForeArmToGrip = 0.37f;
    // Measured from straight down, forwards and up: 14 degrees hangs nearly straight, 90 points
    // ahead and 132 is by the shoulder. Half the lift gives 73.
    const float angle = glm::radians(Lerp(14.0f, 132.0f, lift));
    const Vec3 elbow = Lerp(Vec3{0.42f, 1.1f, -0.01f}, Vec3{0.42f, 1.14f, 0.1f}, lift);
    // The 0.24 keeps the hand outside the elbow. Normalizing makes the distance from elbow to grip
    // the same at every angle.
    const Vec3 foreArm = Normalized({0.24f, -std::cos(angle), std::sin(angle)});
    return {
        .hand = elbow + foreArm * kForeArmToGrip,
        .anchor = Anchor::Chest,
        .elbow = {0.45f, -std::sin(angle / 2), -std::cos(angle / 2)},
        .palm = Lerp(-kRight, Vec3{0, std::sin(angle), std::cos(angle)}, glm::smoothstep(0.0f, 0.6f, lift)),
        .curl = kGrip,
        .shrug = 5 * lift};
}

Pose Curl(float phase) {
    // A function of its own time, so that the left arm can read the same curve later than the
    // right.
    const auto lift = [](float at) {
        return Curve(at,
                     {{0, 0}, {0.1f, -0.05f}, {0.28f, 0.5f}, {0.42f, 0.64f}, {0.54f, 1.03f}, {0.68f, 0.98f}});
    };
    const float dip = Curve(phase, {{0, 0}, {0.12f, 1}, {0.3f, 0.3f}, {0.54f, -0.15f}, {0.85f, 0.25f}});
    // The body first tips forward and then throws itself back: the torso's bend goes from 4.4
    // degrees at -0.7 to -16 at 1.
    const float heave = Curve(phase, {{0, 0}, {0.12f, -0.7f}, {0.36f, 1}, {0.5f, 0.9f}, {0.64f, -0.4f}});
    // The dip is at least -0.15, so the crouch stays at 0.03 or more and the knees never lock.
    Pose pose = Crouch(0.06f + 0.2f * dip);
    pose.hips.z += 0.04f * heave;
    pose.torso.bend = -4 - 12 * heave;
    pose.head.bend = -10 * heave;
    // The left arm is the weaker, and arrives a moment late.
    const float lag = Curve(phase, {{0, 0}, {0.2f, 0}, {0.46f, 1}, {0.66f, 0}});
    pose.torso.lean = 4 * lag;
    pose.rightArm = CurlingArm(lift(phase));
    // At most 0.05 of the cycle behind, or 0.06 s, at phase 0.46. The lag is gone by 0.66, so both
    // arms come down together.
    pose.leftArm = CurlingArm(lift(phase - 0.05f * lag));
    return pose;
}

// Hips and pelvis are adjusted, but the torso's twist and the head's bend are overwritten. Call it
// after the plank is posed, and add to those two only afterwards.
void Strain(Pose& plank, const Press& press) {
    plank.hips.y -= 0.025f * press.strain;
    plank.pelvis.bend -= 2 * press.strain;
    plank.torso.twist = 2.5f * press.strain + 1.2f * press.shake;
    plank.head.bend = -8 - 10 * press.strain - 6 * press.snap;
}

Pose PushUp(float phase) {
    const Press press = PressAt(phase);
    // At the top of the snap this is 0.04 - 0.035 = 0.005, so the plank never gets a negative
    // depth.
    Pose pose = Plank(0.04f + 0.88f * press.depth);
    Strain(pose, press);
    return pose;
}

/// Feet up on a log and hands wide, with one heel kicking up at the bottom.
Pose FarmPushUp(float phase) {
    const Press press = PressAt(phase);
    Pose pose = Plank();
    pose.hips = Lerp(Vec3{0, -0.26f, 0.03f}, Vec3{0, -0.40f, 0.02f}, press.depth);
    pose.pelvis.bend = Lerp(90.0f, 104.0f, press.depth);
    pose.torso.bend = -4 - 6 * press.depth;
    pose.SetLegs({.foot = kFootrest + Vec3{0.15f, 0, -0.09f}, .heel = 80, .toeOut = 0});
    // Highest just after the bottom and 0 again by 0.8, so the foot is back on the log for the
    // lockout and the rest.
    const float kick = Curve(phase, {{0, 0}, {0.08f, 0}, {0.38f, 1}, {0.58f, 0.8f}, {0.8f, 0}});
    pose.rightLeg.foot += Vec3{0.06f, 0.6f, 0.1f} * kick;
    pose.rightLeg.heel += 70 * kick;
    for (Arm* arm : {&pose.leftArm, &pose.rightArm}) {
        arm->hand = {0.5f, 0.02f, 0.55f};
        arm->fingers = {0.35f, 0, 1};
    }
    Strain(pose, press);
    // Has to follow `Strain`, which sets the head's bend outright.
    pose.head.bend -= 8 + 10 * press.depth;
    return pose;
}

Pose BenchPress(float phase) {
    const Press press = PressAt(phase);
    // The hips of a pose are an offset from where the skeleton has them, so that position is taken
    // off the place on the bench. Straining lifts them by up to 0.035.
    Pose pose{.hips = kBenchHips - Bones()[Hips].position + kUp * 0.035f * press.strain,
              .pelvis = {.bend = kBenchIncline - 90 - 3 * press.strain},
              .head = {20 + 8 * press.depth - 16 * press.strain, 5 * press.shake}};
    pose.SetLegs({.foot = {0.34f, 0, kBenchHips.z + 0.33f},
                  .heel = 22 * press.strain,
                  .toeOut = 24,
                  .kneeOut = 14 + 5 * press.shake});
    const Vec3 bar = Lerp(Vec3{0, 1.26f, -0.2f}, Vec3{0, 0.9f, -0.07f}, press.depth);
    // The bar rides in the right hand, so the hands roll with it as one side lags.
    const auto holding = [&](float degrees) {
        const Quat roll = Euler(0, 0, degrees);
        return Arm{.hand = bar + roll * kRight * kBenchGrip,
                   .anchor = Anchor::Stage,
                   .elbow = {1, -0.8f, 0.35f},
                   .palm = kForward,
                   .fingers = roll * kUp,
                   .curl = kGrip};
    };
    // Between 3 and 5 degrees at full strain, then -1.5 at the lockout as the late side
    // overshoots.
    const float tilt = 4 * press.strain + press.shake - 1.5f * press.snap;
    pose.rightArm = holding(tilt);
    // The left arm is mirrored, so the opposite tilt keeps both hands on one straight bar: as one
    // rises, the other sinks by as much.
    pose.leftArm = holding(-tilt);
    return pose;
}

/// Perched on a bar, waving and swinging the feet.
Pose RideBar(float phase) {
    Pose pose = Sit(0);
    pose.pelvis.lean = 3 * Wave(phase);
    pose.torso = {-6, 6 * Wave(phase), -6 + 6 * Wave(phase - 0.1f)};
    pose.head = {-4, 0, 9 * Wave(phase - 0.2f)};
    const auto dangling = [](float swing) {
        return Leg{.foot = {0.12f, -0.36f + 0.08f * swing, 0.38f + 0.15f * swing}, .heel = 15 - 25 * swing};
    };
    pose.rightLeg = dangling(Wave(phase));
    pose.leftLeg = dangling(-Wave(phase));
    pose.leftArm = {.hand = {0.25f, 0.92f, 0.03f},
                    .anchor = Anchor::Chest,
                    .elbow = {1, 0, -0.25f},
                    .palm = {0, -0.3f, -1},
                    .curl = kFist};
    pose.rightArm = {.hand = {0.45f + 0.16f * Wave(2 * phase), 1.9f, 0.1f},
                     .elbow = {1, -0.3f, 0},
                     .palm = kForward,
                     .curl = kOpen};
    // The pose is built around a seat at height 0 and raised as a whole at the end, which is why
    // the feet dangle at negative heights.
    return Moved(pose, kUp * kFanSeat);
}

const Recipe kGym{
    "models/clips/gym.glb", [] {
        // The riders' cycles of 1.2 s and 1 s coincide only every 6 s, so two that start together
        // soon fall out of step.
        return ClipSet({Repetition("Squat", Squat), Repetition("Curl", Curl), Repetition("PushUp", PushUp),
                        Repetition("FarmPushUp", FarmPushUp), Repetition("BenchPress", BenchPress),
                        ClipBuilder::Cycle("RideBar", 1.2f, RideBar).Build(),
                        ClipBuilder::Cycle("RideBarMirrored", 1, RideBar).Mirror().Build()});
    }};

}  // namespace
}  // namespace brawn::art
