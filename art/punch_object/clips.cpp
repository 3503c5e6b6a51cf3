// Three punches that end on the same spot, and the two ways to take the result.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

Pose Bobbing(float phase) {
    Pose pose = Guard();
    pose.hips.y += 0.025f * Wave(phase);
    pose.torso.twist += 4 * Wave(phase);
    return pose;
}

/// `effort` runs from 0, a poke, to 1, everything he has.
Clip Punch(std::string name, float effort) {
    Pose coiled = Guard();
    coiled.hips += Vec3{0, -0.08f, -0.12f};
    coiled.pelvis.twist = 42;
    coiled.torso = {-10, 34, 6};
    coiled.rightArm = {.hand = {0.6f, 1.35f, 0.05f}, .elbow = {0.5f, -0.4f, -1}, .curl = kFist};

    Pose landed = Guard();
    landed.hips = {-0.02f, -0.11f, 0.12f};
    landed.pelvis = {8, -12, 0};
    // Effort bends the torso further, from 4 to 10, but the striking hand is anchored to the
    // stage, so the fist still ends on the same spot for every strength.
    landed.torso = {4 + 6 * effort, -26, -4};
    landed.rightArm = {.hand = {0.05f, 1.27f, 0.92f},
                       .anchor = Anchor::Stage,
                       .elbow = {1, -0.7f, 0},
                       .palm = -kUp,
                       .curl = kFist};
    landed.leftArm = {.hand = {0.36f, 1.24f, 0.24f}, .elbow = {0.5f, -1, -0.5f}, .curl = kFist};
    landed.rightLeg.heel = 46;
    // More effort means a deeper and slower wind-up, a faster blow and a longer hold. At 0 the
    // blow lands after 0.14 + 0.16 = 0.30 s, at 0.5 after 0.29 + 0.13 = 0.42 s and at 1 after 0.44
    // + 0.10 = 0.54 s. Whatever is timed to the impact has to follow these sums.
    return ClipBuilder{std::move(name), Guard()}
        .To(Blend(Guard(), coiled, 0.3f + 0.7f * effort), 0.14f + 0.3f * effort, Ease::OutQuad)
        .Tremble(1.5f * effort)
        .To(landed, 0.16f - 0.06f * effort, Ease::InQuad)
        .Hold(0.12f + 0.2f * effort)
        .To(Guard(), 0.4f)
        .Build();
}

Clip Triumph() {
    // A leap out of the crouch: it slows towards a pose a quarter of a unit up, then speeds up as
    // it drops back to the ground.
    return ClipBuilder{"Victory", Crouch(0.4f)}
        .To(Moved(Victory(), kUp * 0.25f), 0.25f, Ease::OutQuad)
        .To(Victory(), 0.2f, Ease::InQuad)
        .Hold(0.3f)
        .To(DoubleBiceps(), 0.3f, Ease::OutBack)
        .Hold(0.6f)
        .Tremble(0.6f)
        .Loop(0.3f)
        .Build();
}

Clip Defeat() {
    // Starts afresh from `Slump` for each phase, so the twist is an offset from that pose and does
    // not build up.
    const auto shakeHead = [](float phase) {
        Pose pose = Slump();
        pose.head.twist += 22 * Wave(phase);
        return pose;
    };
    return ClipBuilder::Cycle("Defeat", 1.4f, shakeHead).Breathe(1, 2).Build();
}

Model BuildClips() {
    return ClipSet({ClipBuilder::Cycle("Ready", 0.7f, Bobbing).Build(), Punch("Heavy", 1),
                    Punch("Medium", 0.5f), Punch("Weak", 0), Triumph(), Defeat()});
}

const Recipe kClips{"models/punch_object/clips.glb", BuildClips};

}  // namespace
}  // namespace brawn::art
