/*
 * Checks the gauge in two ways: the power for a given angle as a plain calculation, and the swing
 * itself by running the animation on a figure.
 */
#include "framework/widgets/needle_gauge.h"

#include "engine/animation/animation.h"
#include "engine/scene/game_object.h"
#include "support/animation_test.h"

namespace brawn {
namespace {

using NeedleGaugeTest = AnimationTest;

TEST_F(NeedleGaugeTest, PowerFallsAwayFromTheCentre) {
    // The sign does not matter and angles wrap round: 340 reads like -20, and 320 like -40. Power
    // never drops below the lower bound of 17.
    const struct {
        float degrees;
        int max, power;
    } cases[] = {{0, 35, 35},  {2, 35, 35},  {20, 35, 26}, {-20, 35, 26}, {340, 35, 26},
                 {40, 35, 17}, {49, 35, 17}, {90, 35, 17}, {320, 35, 17}, {20, 38, 28}};
    for (const auto& c : cases) EXPECT_EQ(NeedleGauge::PowerAt(c.degrees, 17, c.max), c.power) << c.degrees;
}

TEST_F(NeedleGaugeTest, SwingsAtItsSpeedAndStaysWhereItIsStopped) {
    NeedleGauge& gauge = AddNeedleGauge(figure, {});
    EXPECT_NEAR(gauge.Angle(), 40, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(gauge.Read(17, 35), 35);
    gauge.SpeedUp(0.5f);
    RunFor(0.2f);
    gauge.Stop();
    RunFor(0.3f);
    // The needle must not have moved during the 0.3 seconds after the stop.
    EXPECT_NEAR(gauge.Angle(), -32, 1.5f);
}

TEST_F(NeedleGaugeTest, NoLevelDrivesItPastFifteenSwingsASecondOrBackwards) {
    NeedleGauge& gauge = AddNeedleGauge(figure, {});
    gauge.SpeedUp(1e8f);
    RunFor(1);
    EXPECT_TRUE(gauge.IsSwinging());
    // At speed 1 it takes half a second from 40 degrees to the centre, so two seconds there and
    // back. Speed 30 makes that fifteen swings a second.
    EXPECT_EQ(gauge.animation->speed, 30);
    gauge.SpeedUp(-1e8f);
    EXPECT_EQ(gauge.animation->speed, 0);
}

}  // namespace
}  // namespace brawn
