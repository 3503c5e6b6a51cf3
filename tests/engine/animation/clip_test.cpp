/*
 * Checks clips without a state machine, either applied at a given time or played by an Animation
 * component. The curves have simple end values, so the pose at a chosen moment can be worked out
 * by hand.
 */
#include "engine/animation/animation.h"
#include "engine/animation/clip_sampling.h"
#include "support/animation_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ClipTest = AnimationTest;

TEST_F(ClipTest, ApplyClipWrapsALoopAndHoldsAnyOther) {
    // The loop wraps 2.25 to 0.25 and gives x = 1, and the node that does not exist is passed
    // over.
    ApplyClip(Slide(0, 4, true, 1, {"Missing", "Arm"}), 2.25f, figure);
    EXPECT_FLOAT_EQ(ArmX(), 1);
    ApplyClip(Slide(0, 4), 2.25f, figure);
    EXPECT_FLOAT_EQ(ArmX(), 4);
}

TEST_F(ClipTest, APropertyClipPlaysEveryKindOfCurveToItsEnd) {
    float fill = 0;
    const auto& animation = figure.Add<Animation>(
        PropertyClip{}
            .Position("Arm", {{0, Vec3{0}}, {1, {8, 0, 0}, Ease::InQuad}})
            .Rotation("Arm", {{0, Vec3{0}}, {1, {0, 540, 0}}})
            .UniformScale("Leg", {{0, 1}, {1, 3}})
            .Active("Leg", {{0, false}, {0.75f, true}})
            .Float("", {{0, 0}, {1, 1}}, [&](GameObject&, float value) { fill = value; })
            .Event(1, "Done"));
    RunFor(0.5f);
    EXPECT_NEAR(ArmX(), 2, 1e-3f);
    // Angles are blended as numbers: half of 540 is 270 degrees, which faces left. Blending the
    // end rotations would take the short way and face right.
    EXPECT_THAT(arm.Forward(), IsNear(-kRight, 1e-3f));
    EXPECT_NEAR(leg.LocalScale().y, 2, 1e-3f);
    EXPECT_FALSE(leg.IsActive());
    RunFor(0.5f);
    EXPECT_EQ(fill, 1);
    EXPECT_TRUE(leg.IsActive());
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_THAT(heard.names, ElementsAre("Done"));
}

TEST_F(ClipTest, ANeedleSwingsBackStopsWhereItIsAndRestartsWhenShownAgain) {
    auto& needle = figure.Add<Animation>(
        PropertyClip{}.Position("Arm", {{0, Vec3{0}}, {1, kRight}}).Event(0.5f, "Centre").PingPong());
    needle.speed = 2;
    // At speed 2 this is 3.2 seconds of clip: there, back, there, and 0.2 back again, so x is 0.8.
    // The centre is crossed three times but heard twice, as the way back is silent.
    RunFor(1.6f);
    needle.Stop();
    RunFor(1);
    EXPECT_NEAR(ArmX(), 0.8f, 1e-3f);
    EXPECT_THAT(heard.names, ElementsAre("Centre", "Centre"));
    figure.SetActive(false).SetActive(true);
    RunFor(0.1f);
    EXPECT_NEAR(ArmX(), 0.2f, 1e-3f);
}

}  // namespace
}  // namespace brawn
