// The twerk duel. Every move is written for a dancer with the opponent behind and the audience on the right,
// and mirrored for the other one.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"
#include "content/bouts/twerk_marks.h"
#include "content/characters/character.h"

namespace brawn::art {
namespace {

/// How far behind a dancer's mark the hips are when they meet the other's.
constexpr float kContact = 2 * twerk::kHalfGap / kCharacterScale - 0.39f;

/// Knees bent, seat out, elbows flapping like a hen's, and a look for the audience.
Pose Ready() {
    Pose pose{.hips = {0, -0.18f, -0.11f},
              .pelvis = {.bend = 44},
              .torso = {.bend = -22, .twist = 28},
              .head = {.bend = -14, .twist = 42, .lean = -10}};
    pose.SetLegs({.foot = {0.32f, 0, 0}, .toeOut = 26, .kneeOut = 12});
    pose.SetArms({.hand = {0.4f, 1.2f, 0.34f}, .elbow = {1, -0.6f, -0.3f}, .curl = kFist});
    return pose;
}

/// Two bars: the fists roll, then one hand raises the roof. The hips pop on every half beat throughout.
ClipBuilder Groove() {
    return ClipBuilder::Cycle("Groove", 4, [](float phase) {
        const float pop = Wave(16 * phase);
        const float sway = Wave(4 * phase);
        const float roof = Curve(phase, {{0, 0}, {0.44f, 0}, {0.54f, 1}, {0.9f, 1}});
        Pose pose = Ready();
        pose.hips += Vec3{0.06f * sway, 0.035f * Wave(8 * phase), -0.035f * pop};
        pose.pelvis = {44 + 13 * pop, 9 * sway, -5 * sway};
        pose.torso.bend -= 15 * pop + 6 * roof;
        pose.torso.twist -= 9 * sway;
        pose.head.bend += 6 * Wave(8 * phase - 0.15f);
        pose.head.lean += 7 * sway;
        const auto dance = [&](Arm& arm, float beat, Vec3 flourish) {
            const Vec3 rolling{0.34f, 1.2f + 0.11f * Wave(beat), 0.4f + 0.08f * Wave(beat + 0.25f)};
            arm.hand = Lerp(rolling, flourish + kUp * (0.1f * Wave(8 * phase)), roof);
            arm.curl = Lerp(kFist, kOpen, roof);
        };
        // The near hand stays low, clear of the face.
        dance(pose.rightArm, 8 * phase, {0.5f, 0.92f, 0.3f});
        dance(pose.leftArm, 8 * phase + 0.5f, {0.54f, 1.78f, 0.2f});
        return pose;
    });
}

/// Lands 0.6 s in.
ClipBuilder Bump() {
    Pose coil = Ready();
    coil.hips = {0, -0.13f, 0.2f};
    coil.pelvis.bend = -20;
    coil.torso = {.bend = 12, .twist = 34};
    coil.head = {.twist = 62};
    coil.SetArms({.hand = {0.56f, 1.05f, -0.22f}, .elbow = {0.6f, 0.3f, -1}, .curl = kFist});
    coil.leftLeg.heel = coil.rightLeg.heel = 24;

    Pose slam = Ready();
    slam.hips = {0, -0.13f, -kContact};
    slam.pelvis.bend = 66;
    slam.torso = {.bend = -34, .twist = 16};
    slam.head = {.bend = -20, .twist = 44};
    slam.SetArms({.hand = {0.36f, 1.6f, 0.54f}, .elbow = {1, -1, 0}, .curl = kFist});
    slam.SetLegs({.foot = {0.32f, 0.1f, 0.26f - kContact}, .heel = -20, .toeOut = 24, .slides = true});
    Pose through = slam;
    through.hips.z -= 0.07f;

    Pose landed = Moved(Ready(), {0, 0, -0.16f});
    landed.hips.y -= 0.1f;
    ClipBuilder clip{"Bump", Ready()};
    clip.To(coil, 0.28f, Ease::OutQuad).Hold(0.17f).Tremble(2).To(slam, 0.14f, Ease::InQuad);
    clip.To(through, 0.14f, Ease::OutQuad).To(landed, 0.22f, Ease::InQuad).To(Ready(), 0.35f);
    return clip;
}

/// Struck from behind: the hips have left, and the rest has yet to hear of it.
Pose Shunted() {
    Pose pose = Ready();
    pose.hips = {0, -0.06f, 0.2f};
    pose.pelvis.bend = -16;
    pose.torso = {.bend = -16, .twist = 14};
    pose.head = {.bend = -14, .twist = 40};
    pose.SetArms({.hand = {0.7f, 1.5f, -0.2f}, .curl = kOpen});
    pose.SetLegs({.foot = {0.3f, 0, 0.04f}, .heel = 40, .toeOut = 20, .slides = true});
    return pose;
}

ClipBuilder Stagger() {
    // On one leg, with the arms going round like a windmill's.
    const auto teeter = [](float phase) {
        Pose pose{.hips = {0, -0.06f, 0.12f},
                  .pelvis = {.bend = 20 + 9 * Wave(1.5f * phase)},
                  .torso = {.twist = 18},
                  .head = {.bend = -16, .twist = 40}};
        pose.rightLeg = {.foot = {0.16f, 0, 0.16f}, .heel = 22};
        pose.leftLeg = {.foot = {0.3f, 0.3f, -0.34f}, .heel = 70};
        const auto whirl = [](float turn) {
            return Arm{.hand = {0.7f, 1.4f + 0.32f * Wave(turn + 0.25f), 0.08f + 0.28f * Wave(turn)},
                       .curl = kOpen};
        };
        pose.rightArm = whirl(2 * phase);
        pose.leftArm = whirl(2 * phase + 0.5f);
        return pose;
    };
    Pose sore = Ready();
    sore.hips = {0, -0.06f, 0.08f};
    sore.pelvis.bend = 4;
    sore.head.twist = 60;
    sore.SetArms({.hand = {0.3f, 0.9f, -0.2f}, .elbow = {1, 0.2f, -0.6f}, .curl = kOpen});
    ClipBuilder clip{"Stagger", Ready()};
    clip.To(Shunted(), 0.09f, Ease::OutCubic).Hold(0.08f).To(teeter(0), 0.16f).Play(0.7f, teeter);
    clip.To(sore, 0.25f).Hold(0.3f).Tremble(2).To(Ready(), 0.3f);
    return clip;
}

/// A swan dive that ends in a belly flop 0.75 s in, and a skid.
ClipBuilder KnockOut() {
    constexpr float kFlight = 1, kHeight = 0.85f;
    Pose diving = LieOnFront();
    diving.torso.bend = -24;
    diving.head = {.bend = -26, .twist = 40};
    const auto fly = [diving](float phase) {
        Pose pose = Blend(Shunted(), diving, Eased(Ease::OutQuad, phase));
        const float arc = 4 * phase * (1 - phase);
        pose.leftLeg.foot.y += 0.14f * arc * Wave(3 * phase);
        pose.rightLeg.foot.y -= 0.14f * arc * Wave(3 * phase);
        return Moved(pose, {0, kHeight * arc, kFlight * phase});
    };
    Pose scorpion = Moved(LieOnFront(), {0, 0.06f, kFlight + 0.14f});
    scorpion.pelvis.bend = 104;
    scorpion.torso.bend = -22;
    scorpion.SetLegs({.foot = {0.24f, 0.7f, kFlight - 0.42f}, .heel = 200, .toeOut = 0});
    ClipBuilder clip{"KnockOut", Ready()};
    clip.To(Shunted(), 0.07f, Ease::OutCubic).Play(0.68f, fly).Event("Landed");
    clip.To(scorpion, 0.2f, Ease::OutQuad).Hold(0.2f);
    clip.To(Moved(LieOnFront(), kForward * (kFlight + 0.18f)), 0.45f, Ease::OutBounce).RootMotion();
    return clip;
}

/// Disco: a finger to the sky and back to the hip, four times with each hand.
ClipBuilder Dance() {
    return ClipBuilder::Cycle("Dance", 4, [](float phase) {
        const float beat = Wave(4 * phase);
        const float up = Curve(std::fmod(4 * phase, 1.0f), {{0, 0}, {0.2f, 1}, {0.5f, 1}, {0.7f, 0}});
        const float left = Curve(phase, {{0, 0}, {0.44f, 0}, {0.5f, 1}, {0.94f, 1}});
        Pose pose = Crouch(0.2f);
        pose.hips += Vec3{0.12f * beat, 0.04f * Wave(8 * phase), 0};
        pose.pelvis = {6, 12 * beat, -12 * beat};
        pose.torso = {-10, -8 * beat, 16 * beat};
        pose.head.bend = -12 * up;
        pose.leftLeg.heel = 26 * std::max(beat, 0.0f);
        pose.rightLeg.heel = 26 * std::max(-beat, 0.0f);
        pose.rightArm = {.hand = Lerp(Vec3{0.2f, 1.0f, 0.4f}, Vec3{0.6f, 1.92f, 0.14f}, up),
                         .elbow = {1, -0.4f, 0},
                         .curl = kFist};
        pose.leftArm = {.hand = {0.36f, 0.92f, 0.08f}, .elbow = {1, 0, -0.3f}, .curl = kFist};
        const Pose other = Mirrored(pose);
        const Pose swapped = Blend(pose, other, left);
        pose.leftArm = swapped.leftArm;
        pose.rightArm = swapped.rightArm;
        return pose;
    });
}

Model Moves() {
    std::vector<Clip> clips;
    for (ClipBuilder move : {Groove(), Bump(), Stagger(), KnockOut(), Dance()}) {
        clips.push_back(move.Build());
        clips.push_back(move.Mirror().Build());
        clips.back().name += "Mirrored";
    }
    return ClipSet(std::move(clips));
}

const Recipe kTwerk{twerk::kClipFile, Moves};

}  // namespace
}  // namespace brawn::art
