// Both wrestlers are posed from one angle of the locked hands, so that their grips always meet.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/pose_solver.h"
#include "art/kit/recipe.h"
#include "content/bouts/arm_wrestle_fit.h"

namespace brawn::art {
namespace {

using namespace arm_wrestle;

constexpr Vec3 kElbow{0, kTableTop + 0.1f, kStandOff - kElbowOff};
/// Of the arc that the hands travel on, about the line through both elbows.
constexpr float kSwingRadius = 0.325f;
/// Degrees from upright.
constexpr float kFullLead = 62, kPinned = 80;

struct Corner {
    std::string name;
    /// How far the head turns to the right, so that the camera sees the face.
    float cheat;
    /// The two tremble in opposite senses, which is the same way on the table.
    float sense;
};

/// Shifts the body until the upper arm just spans from the shoulder to the elbow's pad.
Pose WithElbowPlanted(Pose pose) {
    const Vec3 collar = Bones()[RightShoulder].position, joint = Bones()[RightArm].position;
    const float upperArm = glm::distance(joint, Bones()[RightForeArm].position);
    for (int pass = 0; pass < 5; ++pass) {
        const Vec3 inChest = collar + Solve(pose).rotations[RightShoulder] * (joint - collar);
        const Vec3 shoulder = ChestSpace(pose).Matrix() * Vec4{inChest, 1};
        pose.hips += Normalized(kElbow - shoulder) * (glm::distance(kElbow, shoulder) - upperArm);
        pose.rightArm.elbow = kElbow - (shoulder + pose.rightArm.hand) * 0.5f;
    }
    return pose;
}

/// Positive `degrees` are winning.
Pose Locked(const Corner& corner, float degrees) {
    const float lead = degrees / kPinned, angle = glm::radians(degrees);
    Pose pose{.hips = {-0.12f - 0.03f * lead, -0.11f, -0.04f},
              .pelvis = {.bend = 10, .twist = -4},
              .torso = {.bend = 10 + 4 * lead, .twist = -4 - 10 * lead, .lean = 3 - 11 * lead},
              .head = {.bend = -4 + 6 * lead, .twist = corner.cheat, .lean = -7 * lead},
              .focus = 1};
    pose.rightLeg = {.foot = {0.14f, 0, 0.1f}, .toeOut = 12};
    pose.leftLeg = {.foot = {0.38f, 0, -0.2f}, .toeOut = 28};
    pose.rightArm = {
        .hand = {-kSwingRadius * std::sin(angle), kElbow.y + kSwingRadius * std::cos(angle), kStandOff},
        .anchor = Anchor::Stage,
        .palm = {-std::cos(angle), -std::sin(angle), 0},
        .curl = 0.72f};
    pose.leftArm = {.hand = {kPegAcross, kTableTop + 0.1f, kStandOff - kPegBack},
                    .anchor = Anchor::Stage,
                    .elbow = {1, -0.4f, -0.6f},
                    .palm = {-1, 0, 0.2f},
                    .curl = kGrip};
    return WithElbowPlanted(pose);
}

Clip Ready(const Corner& corner) {
    const auto sway = [&](float phase) {
        Pose pose = Locked(corner, 3 * corner.sense * Wave(phase));
        pose.head.lean += 4 * Wave(phase + 0.2f);
        return pose;
    };
    return ClipBuilder::Cycle(corner.name + "Ready", 2, sway).Breathe(1, 0.6f).Build();
}

Clip Hold(const Corner& corner, int hold) {
    const auto strain = [&](float phase) {
        const float shake = Wave(4 * phase) + 0.5f * Wave(5 * phase);
        Pose pose = Locked(corner, kFullLead * LeadOfHold(hold) + 1.1f * corner.sense * shake);
        pose.head.twist += 1.5f * Wave(5 * phase);
        pose.leftLeg.kneeOut = pose.rightLeg.kneeOut = 3 * shake;
        return pose;
    };
    return ClipBuilder::Cycle(corner.name + "Hold" + std::to_string(hold), 0.4f, strain).Build();
}

/// Down onto the pad, a bounce, and held there. `way` is 1 for the winner and -1 for the loser.
ClipBuilder Slam(const Corner& corner, const char* clip, float way) {
    const auto at = [corner, way](float degrees) { return Locked(corner, way * degrees); };
    return ClipBuilder{corner.name + clip, at(kFullLead)}
        .Play(0.2f,
              [at](float t) { return at(kFullLead - 22 * Wave(t / 2) + (kPinned - kFullLead) * t * t); })
        .Event("Slam", way)
        .Play(0.14f, [at](float t) { return at(kPinned - 7 * Wave(t / 2)); })
        .Hold(0.55f);
}

/// A step back from the table, turned toward the camera.
Pose Facing(const Corner& corner, Pose pose) {
    const float turn = std::copysign(1.0f, corner.cheat);
    pose.pelvis.twist += 26 * turn;
    pose.torso.twist += 20 * turn;
    pose.head.twist += corner.cheat * 0.7f;
    return Moved(pose, {-0.1f, 0, -0.06f});
}

Clip Win(const Corner& corner) {
    const Pose up = Facing(corner, Victory()), flex = Facing(corner, DoubleBiceps());
    return Slam(corner, "Win", 1)
        .To(flex, 0.3f)
        .To(Moved(up, kUp * 0.16f), 0.2f, Ease::OutQuad)
        .To(flex, 0.22f, Ease::InQuad)
        .To(Moved(up, kUp * 0.16f), 0.2f, Ease::OutQuad)
        .To(up, 0.18f, Ease::InQuad)
        .To(flex, 0.3f, Ease::OutBack)
        .Hold(1.2f)
        .Tremble()
        .Build();
}

Clip Lose(const Corner& corner) {
    Pose nursing = Stand();
    nursing.torso.bend = 8;
    nursing.leftArm = {.hand = {0.1f, 1.05f, 0.36f}, .palm = kUp, .curl = kGrip};
    const auto shakeItOut = [&](float phase) {
        Pose pose = nursing;
        pose.rightArm = {.hand = {0.3f, 1.3f + 0.07f * Wave(6 * phase), 0.36f},
                         .palm = -kUp,
                         .fingers = {0, Wave(6 * phase - 0.2f), 1},
                         .curl = kOpen};
        pose.head.lean = 8 * Wave(2 * phase);
        return Facing(corner, pose);
    };
    return Slam(corner, "Lose", -1)
        .To(shakeItOut(0), 0.35f)
        .Play(1.2f, shakeItOut)
        .To(Moved(Facing(corner, Slump()), {0, 0, -0.16f}), 0.5f)
        .Hold(0.6f)
        .Tremble(0.6f)
        .Build();
}

const Recipe kClips{"models/clips/arm_wrestle.glb", [] {
                        std::vector<Clip> clips;
                        for (const Corner& corner : {Corner{"Player", 58, 1}, Corner{"Enemy", -16, -1}}) {
                            clips.insert(clips.end(), {Ready(corner), Win(corner), Lose(corner)});
                            for (int hold = 0; hold < kHoldCount; ++hold) clips.push_back(Hold(corner, hold));
                        }
                        return ClipSet(std::move(clips));
                    }};

}  // namespace
}  // namespace brawn::art
