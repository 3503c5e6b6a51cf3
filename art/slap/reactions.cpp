// Being slapped. The blow comes from the left, and all but the last end with the cheek being nursed.

#include "art/kit/recipe.h"
#include "art/slap/slap_poses.h"

namespace brawn::art {
namespace {

/// The head stays under the palm for as long as the slap freezes there.
constexpr float kFreeze = 0.05f;

Pose Struck(float force) {
    Pose pose = Stand();
    pose.hips = Vec3{0.06f, -0.03f, -0.05f} * force;
    pose.torso = {-14 * force, 32 * force, 18 * force};
    pose.head = {-10, 55, 22};
    // Flung up and back, clear of the slapper's arm, which is still out over the table.
    pose.SetArms({.hand = {0.45f + 0.15f * force, 1.0f + 0.5f * force, -0.12f}, .curl = kOpen});
    return pose;
}

ClipBuilder Hit(std::string name, float force) {
    ClipBuilder clip{std::move(name), Braced()};
    clip.Hold(kFreeze).To(Struck(force), 0.07f, Ease::OutQuad);
    return clip;
}

Pose Swaying(float phase, float amount) {
    Pose pose = Nursing();
    pose.hips += Vec3{0.07f * Wave(phase), -0.07f, 0} * amount;
    pose.torso = {4 + 13 * Wave(phase + 0.25f) * amount, 0, -16 * Wave(phase - 0.05f) * amount};
    pose.head.lean -= 14 * Wave(phase - 0.15f) * amount;
    return pose;
}

/// Was that it?
Clip Blink() {
    Pose shrug = Stand();
    shrug.head = {-6, 0, 14};
    shrug.SetArms({.hand = {0.62f, 1.2f, 0.25f}, .palm = kUp, .curl = kOpen, .shrug = 20});
    return Hit("Blink", 0.2f)
        .Hold(0.3f)
        .To(Stand(), 0.3f)
        .Event("Cheer")
        .To(shrug, 0.25f, Ease::OutBack)
        .Hold(0.5f)
        .Event("Cry")
        .To(Nursing(), 0.3f)
        .Build();
}

/// The head goes on wagging like a toy's.
Clip Bobble() {
    const auto wag = [](float phase) {
        const float left = 1 - phase;
        Pose pose = Blend(Stand(), Struck(0.8f), left * left);
        pose.torso.twist = 26 * Wave(5 * phase + 0.25f) * left;
        pose.head = {-10 * left, 55 * Wave(5 * phase + 0.25f) * left, 22 * Wave(5 * phase + 0.25f) * left};
        return pose;
    };
    Pose clamp = Stand();
    // Elbows out to the sides: ahead, they would reach the slapper across the table.
    clamp.SetArms({.hand = {0.24f, 1.62f, 0.05f}, .elbow = {1, -0.3f, 0.1f}, .curl = kOpen});
    return Hit("Bobble", 0.8f)
        .Play(1.1f, wag)
        .To(clamp, 0.12f, Ease::OutQuad)
        .Hold(0.35f)
        .To(Nursing(), 0.25f)
        .Build();
}

/// Stamping on the spot with the sting of it.
Clip Tantrum() {
    const auto stamp = [](float phase) {
        Pose pose = Nursing();
        const float step = Wave(4 * phase);
        pose.hips.z = -0.12f;
        pose.torso = {-10, 0, 9 * step};
        pose.head.bend = -25;
        pose.leftLeg.foot = {0.23f, 0.34f * std::max(step, 0.0f), -0.1f};
        pose.rightLeg.foot = {0.23f, 0.34f * std::max(-step, 0.0f), -0.1f};
        pose.rightArm = {.hand = {0.72f, 1.35f + 0.3f * step, 0.1f}, .curl = kOpen};
        return pose;
    };
    return Hit("Tantrum", 1).Hold(0.15f).To(stamp(0), 0.15f).Play(1.2f, stamp).To(Nursing(), 0.25f).Build();
}

/// Spun like a top, and left on rubber legs.
Clip Whirl() {
    const auto top = [](float phase) {
        Pose pose = Moved(Struck(1), Vec3{0, 0.3f, -0.12f} * (4 * phase * (1 - phase)));
        pose.spin = phase < 1 ? 1080 * Eased(Ease::OutQuad, phase) : 0;
        return pose;
    };
    return Hit("Whirl", 1)
        .FollowThrough(0)
        .Play(0.95f, top)
        .Event("Stars")
        .To(Swaying(0, 1.4f), 0.15f)
        .Play(1, [](float phase) { return Swaying(2 * phase, 1.4f * (1 - phase)); })
        .Build();
}

/// Folded over backward with the arms milling, and twanged upright again.
Clip Limbo() {
    const auto milling = [](float phase) {
        Pose pose = Stand();
        pose.hips = {0, -0.24f, 0.18f};
        pose.pelvis.bend = -34;
        pose.torso.bend = -34 + 4 * Wave(3 * phase);
        pose.head.bend = -15;
        pose.leftArm.hand = {0.66f, 1.35f + 0.36f * Wave(3 * phase), 0.36f * Wave(3 * phase + 0.25f)};
        pose.rightArm.hand = {0.66f, 1.35f - 0.36f * Wave(3 * phase), -0.36f * Wave(3 * phase + 0.25f)};
        pose.leftLeg.heel = pose.rightLeg.heel = 30;
        return pose;
    };
    const auto twang = [=](float phase) {
        const float swing = Wave(3 * phase + 0.25f) * (1 - phase) * (1 - phase);
        return Blend(Nursing(), milling(0), swing < 0 ? 0.4f * swing : swing);
    };
    return Hit("Limbo", 1)
        .To(milling(0), 0.14f, Ease::OutQuad)
        .Event("Stars")
        .Play(0.8f, milling)
        .Play(1, twang)
        .Build();
}

Clip Dazed() {
    return ClipBuilder::Cycle("Dazed", 1.2f, [](float phase) { return Swaying(phase, 0.35f); }).Build();
}

/// Up like a helicopter and down along the table, where one leg twitches.
Clip Flying() {
    constexpr Vec3 kTableTop{0.08f, 0.75f, 0.575f};
    constexpr float kHeight = 1.35f, kAlongTable = 90;
    const auto onTable = [&](Pose pose) {
        pose.spin = kAlongTable;
        return Moved(pose, kTableTop);
    };
    Pose star = LieOnBack();
    star.SetArms({.hand = {0.8f, 1.6f, 0}, .curl = kOpen});
    star.SetLegs({.foot = {0.4f, 0.2f, 0.62f}, .heel = -70});
    const auto flight = [=](float phase) {
        const Pose pose = Blend(Struck(1), star, Eased(Ease::InOutSine, std::min(1.0f, 2.5f * phase)));
        Pose flying = Moved(pose, kTableTop * phase + kUp * (kHeight * 4 * phase * (1 - phase)));
        flying.spin = phase < 1 ? (1080 + kAlongTable) * phase : kAlongTable;
        return flying;
    };
    Pose bounce = Moved(star, kUp * 0.2f);
    bounce.torso.bend = bounce.head.bend = 20;
    bounce.SetLegs({.foot = {0.3f, 0.75f, 0.25f}, .heel = -90});
    bounce.SetArms({.hand = {0.4f, 1.4f, 0.55f}, .curl = kOpen});
    Pose draped = LieOnBack();
    draped.torso.bend = -14;
    draped.head.bend = -42;
    draped.SetLegs({.foot = {0.2f, -0.25f, 0.6f}, .heel = -20});
    draped.SetArms({.hand = {0.4f, 1.45f, -0.52f}});
    Pose twitch = draped;
    twitch.rightLeg = {.foot = {0.2f, 0.7f, 0.3f}, .heel = -90};
    return Hit("Flying", 1)
        .FollowThrough(0)
        .Play(1.1f, flight)
        .Event("Thud")
        .Event("Stars")
        .To(onTable(bounce), 0.18f, Ease::OutQuad)
        .To(onTable(draped), 0.35f, Ease::OutBounce)
        .Hold(0.3f)
        .To(onTable(twitch), 0.15f, Ease::OutQuad)
        .Event("Cry")
        .Hold(0.35f)
        .Tremble(2)
        .To(onTable(draped), 0.25f, Ease::OutBounce)
        .Build();
}

const Recipe kReactions{
    "models/clips/slapped.glb", [] {
        return ClipSet({Blink(), Bobble(), Tantrum(), Whirl(), Limbo(), Dazed(), Flying()});
    }};

}  // namespace
}  // namespace brawn::art
