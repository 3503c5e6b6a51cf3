// The poses of the level-up cutscenes, whose timelines count on the moments named here.

#include "art/kit/clip_builder.h"
#include "art/kit/pose_library.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

/// Low and coiled, with the fists at the hips.
Pose Charging(float depth) {
    Pose pose = Crouch(depth);
    pose.torso.bend = 4;
    pose.SetArms(
        {.hand = {0.52f, 0.95f, 0.2f}, .elbow = {0.7f, 0, -1}, .palm = kUp, .curl = kFist, .shrug = 8});
    return pose;
}

/// Chest to the sky and arms flung wide: the breath before a flex.
Pose Spread() {
    Pose pose = Crouch(0.05f);
    pose.focus = 0.3f;
    pose.torso.bend = -20;
    pose.SetArms({.hand = {0.82f, 1.38f, 0.05f}, .elbow = {0.3f, -0.4f, -1}, .curl = kFist});
    return pose;
}

Pose Crab() {
    Pose pose = Crouch(0.3f);
    pose.focus = 1;
    pose.torso.bend = 14;
    pose.SetArms(
        {.hand = {0.17f, 0.98f, 0.42f}, .elbow = {1, 0.2f, 0}, .curl = kFist, .shrug = 12, .hunch = 14});
    return pose;
}

/// The double biceps, turned to show the right arm, or the left at a `side` of -1.
Pose Admiring(float side) {
    Pose pose = DoubleBiceps();
    pose.hips.x = 0.04f * side;
    pose.torso.twist = -10 * side;
    pose.torso.lean = -5 * side;
    pose.head.twist = 22 * side;
    return pose;
}

Pose Hero() {
    Pose pose = HandsOnHips();
    pose.SetLegs(Crouch(0).leftLeg);
    pose.hips.y = -0.03f;
    return pose;
}

Clip PowerUp() {
    Pose ready = Stand();
    ready.SetLegs(Crouch(0).leftLeg);
    return ClipBuilder{"PowerUp", ready}
        .To(Charging(0.35f), 0.3f, Ease::OutBack)
        .To(Charging(0.6f), 0.75f)
        .Tremble(2)
        .Build();
}

/// Lands 0.3 s in.
Clip MostMuscular() {
    return ClipBuilder{"MostMuscular", Charging(0.6f)}
        .To(Spread(), 0.2f, Ease::OutQuad)
        .To(Crab(), 0.14f, Ease::OutBack)
        .Hold(0.7f)
        .Tremble(1.5f)
        .Build();
}

/// Lands 0.3 s in.
Clip BicepsFinale() {
    return ClipBuilder{"DoubleBiceps", Crab()}
        .To(Charging(0.7f), 0.18f)
        .To(Spread(), 0.09f, Ease::InQuad)
        .To(DoubleBiceps(), 0.16f, Ease::OutBack)
        .Hold(0.55f)
        .Tremble(0.6f)
        .To(Admiring(1), 0.25f, Ease::OutBack)
        .Hold(0.3f)
        .To(Admiring(-1), 0.3f, Ease::OutBack)
        .Hold(0.5f)
        .Build();
}

/// Falls on the spot, touches down 0.7 s in, and stands tall at 1.7 s.
Clip Entrance() {
    Pose falling = Victory();
    falling.SetLegs({.foot = {0.25f, 0.05f, 0}, .heel = 40});
    falling.leftLeg.foot = {0.22f, 0.4f, 0.1f};
    Pose landed = Crouch(1);
    landed.hips = {0, -0.46f, -0.12f};
    landed.pelvis.bend = 48;
    landed.torso = {22, -16, 0};
    landed.focus = 0.3f;
    landed.rightArm = {.hand = {0.14f, 1.15f, 0.58f}, .elbow = kRight, .curl = kFist};
    landed.leftArm = {.hand = {0.8f, 1.15f, -0.2f}, .curl = kOpen};
    Pose glaring = landed;
    glaring.hips.y += 0.04f;
    glaring.focus = 0.95f;
    return ClipBuilder{"Entrance", falling}
        .Hold(0.66f)
        .To(landed, 0.1f, Ease::OutQuad)
        .Hold(0.2f)
        .To(glaring, 0.3f)
        .To(Spread(), 0.3f, Ease::InOutCubic)
        .To(Hero(), 0.3f, Ease::OutBack)
        .Hold(0.34f)
        .Build();
}

/// Five seconds.
Clip HeroLoop() {
    Pose beckoning = Hero();
    beckoning.torso.twist = -14;
    beckoning.focus = 1;
    beckoning.rightArm = {.hand = {0.34f, 1.3f, 0.56f}, .palm = kUp, .curl = kOpen};
    Pose curled = beckoning;
    curled.rightArm.hand = {0.36f, 1.42f, 0.42f};
    curled.rightArm.curl = kGrip;
    return ClipBuilder{"HeroLoop", Hero()}
        .Hold(0.9f)
        .To(Charging(0.3f), 0.25f)
        .To(DoubleBiceps(), 0.25f, Ease::OutBack)
        .Hold(0.4f)
        .To(Admiring(1), 0.3f)
        .Hold(0.5f)
        .To(Hero(), 0.45f)
        .To(beckoning, 0.35f)
        .To(curled, 0.2f)
        .To(beckoning, 0.2f)
        .To(curled, 0.2f)
        .To(Hero(), 0.5f)
        .Loop(0.5f)
        .Breathe(2)
        .Build();
}

const Recipe kShowOff{"models/clips/showoff.glb", [] {
                          return ClipSet({PowerUp(), MostMuscular(), BicepsFinale(), Entrance(), HeroLoop()});
                      }};

}  // namespace
}  // namespace brawn::art
