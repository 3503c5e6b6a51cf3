#include "framework/ui_utilities/fps_display.h"

#include <gtest/gtest.h>

namespace brawn {
namespace {

TEST(FrameRateCounter, ReportsEachIntervalAsTheGameFeelsIt) {
    struct Case {
        float frameTime, timeScale;
        int framesToReport;
        float rate;
    };
    // A halved time scale halves the frames' scaled length and the rate alike, so 60 still reads as 60.
    for (const Case& c : {Case{1 / 60.0f, 1, 30, 60}, {1 / 30.0f, 1, 15, 30}, {1 / 120.0f, 0.5f, 60, 60}}) {
        FrameRateCounter counter{.timeleft = 0.5f};
        float rate = 0;
        int frames = 0;
        while (!counter.Count(c.frameTime, c.timeScale, rate)) ++frames;
        // Float steps may leave a sliver of the interval for one frame more.
        EXPECT_NEAR(frames + 1, c.framesToReport, 1) << c.frameTime;
        EXPECT_NEAR(rate, c.rate, 0.01f) << c.frameTime;
        EXPECT_EQ(counter.frames, 0);
        EXPECT_EQ(counter.timeleft, counter.updateInterval);
    }
}

TEST(FrameRateCounter, AStoppedGameCountsNoTime) {
    FrameRateCounter counter{.timeleft = 0.5f};
    float rate = -1;
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(counter.Count(0, 0, rate));
    EXPECT_EQ(rate, -1);
}

}  // namespace
}  // namespace brawn
