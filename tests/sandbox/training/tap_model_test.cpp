/*
 * Feeds taps and fixed time steps into the tap model and checks effort, stamina, combo and crying
 * against worked numbers. No scene is needed: a fresh model is filled, tapped and then stepped.
 */
#include "sandbox/training/tap_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brawn {
namespace {

constexpr float kTick = 1.0f / 60;

TapModel Fresh(int stamina = 10) {
    TapModel taps;
    taps.SetStamina(stamina);
    // Setting the stamina does not fill the gauge, so without this the tests would not start from
    // full.
    taps.Refill();
    return taps;
}

void Pass(TapModel& taps, float seconds) {
    // Rounds to whole steps, so a float quotient just under 27 for 0.45 seconds does not lose one.
    for (long i = std::lround(seconds / kTick); i > 0; --i) taps.Step(kTick);
}

void Tap(TapModel& taps, int times) {
    for (; times > 0; --times) taps.Tap();
}

TEST(TapModel, TapsAndTime) {
    struct Case {
        const char* what;
        int taps;
        float seconds;
        float effort, stamina, combo;
        bool crying;
    };
    // At 10 stamina a tap costs 0.09 of the gauge and a third of it returns per second: 8 taps
    // leave 0.28, and 0.45 seconds later it is 0.43. Effort jumps to 1 and falls by 1 a second.
    // Twelve taps reach 1 - 1.08 = -0.08, so the fill may drop below zero.
    const Case cases[]{
        {"a tap", 1, 0, 1, 0.91f, 0.1f, false},
        {"the combo holds for half a second", 8, 0.45f, 0.55f, 0.43f, 0.8f, false},
        {"a full combo halves soon after", 10, 1.28f, 0, 0.527f, 0.5f, false},
        {"and is gone", 10, 1.8f, 0, 0.7f, 0, false},
        {"taps on an empty gauge only feed the combo", 12, 0, 0, -0.08f, 1, true},
        {"idle, but patient", 0, 3.9f, 0, 1, 0, false},
        {"idle for too long", 0, 4.1f, 0, 1, 0, true},
        {"the sobbing pauses", 0, 7.2f, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapModel taps = Fresh();
        Tap(taps, c.taps);
        Pass(taps, c.seconds);
        EXPECT_NEAR(taps.Effort(), c.effort, 0.001f);
        EXPECT_NEAR(taps.StaminaFill(), c.stamina, 0.001f);
        EXPECT_NEAR(taps.ComboFill(), c.combo, 0.02f);
        EXPECT_EQ(taps.IsCrying(), c.crying);
    }
}

TEST(TapModel, StaminaSetsThePaceThatCanBeKeptUp) {
    struct Case {
        int stamina;
        float tapsPerSecond;
        bool tires;
    };
    // With 10 points the break-even is 0.333 / 0.09, about 3.7 taps a second. At 4 a second each
    // tap loses roughly 0.007, so the gauge takes some 137 taps to run dry and the 200 rounds are
    // needed.
    for (const Case c : {Case{10, 3.5f, false}, Case{10, 4, true}, Case{12, 4, false}}) {
        TapModel taps = Fresh(c.stamina);
        bool tired = false;
        for (int i = 0; i < 200; ++i) {
            taps.Tap();
            tired |= !taps.IsWorking();
            Pass(taps, 1 / c.tapsPerSecond);
        }
        EXPECT_EQ(tired, c.tires) << c.stamina << " points at " << c.tapsPerSecond;
    }
}

TEST(TapModel, AnAutoTapSpendsTheGaugeAtFullEffort) {
    TapModel taps = Fresh();
    // Leaves the gauge at 0.19 and a combo of 0.9, to show that the auto tap starts from neither.
    Tap(taps, 9);
    taps.StartAutoTap();
    Pass(taps, 19.9f);
    EXPECT_EQ(taps.Effort(), 1);
    // A full gauge that lasts 21 seconds has 21 - 19.9 = 1.1 of them left.
    EXPECT_NEAR(taps.StaminaFill(), 1.1f / 21, 0.002f);
    EXPECT_EQ(taps.ComboFill(), 0);
}

TEST(TapModel, AnUpgradeGrowsTheGaugeWithoutFillingIt) {
    TapModel taps = Fresh();
    taps.SetStamina(20);
    // The 10 points held stay the same while the room doubles: 10 / 20.
    EXPECT_FLOAT_EQ(taps.StaminaFill(), 0.5f);
}

TEST(ComboMeter, IsEmptyOnceItsTimerRunsOut) {
    for (const float seconds : {ComboMeter::kSeconds, ComboMeter::kSeconds + 1}) {
        ComboMeter combo;
        // Five hits beyond a full combo must not be saved up: once the time is over it is empty,
        // and one hit gives exactly a tenth.
        for (int i = 0; i < 15; ++i) combo.Hit();
        combo.Decay(seconds);
        EXPECT_EQ(combo.Fill(), 0);
        combo.Hit();
        EXPECT_FLOAT_EQ(combo.Fill(), 0.1f);
    }
}

}  // namespace
}  // namespace brawn
