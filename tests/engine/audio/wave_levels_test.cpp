/*
 * Builds waves from sine pieces of known height and checks the peak, loudness, pinned samples and
 * longest quiet measured from them. The pieces are appended one after another, so the expected
 * lengths are sums of the parts.
 */
#include "engine/audio/wave_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace brawn {
namespace {

constexpr int kRate = 8000;

/// `seconds` of sound whose level at each moment is `level(seconds in)`, as a 440 Hz sine of that height.
void Append(Wave& wave, double seconds, const std::function<double(double)>& level) {
    // The sine runs on from the frames already there, so joins add no jump in phase, while `level`
    // counts its time from the start of the new piece.
    const std::size_t start = wave.samples.size() / wave.channels;
    for (std::size_t frame = 0; frame < std::size_t(seconds * kRate); ++frame) {
        const double t = double(start + frame) / kRate;
        const double value = level(double(frame) / kRate) * std::sin(2 * M_PI * 440 * t);
        for (int channel = 0; channel < wave.channels; ++channel)
            wave.samples.push_back(std::int16_t(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    }
}

const auto kSteady = [](double height) { return [height](double) { return height; }; };

TEST(WaveLevelsTest, NothingRecordedMeasuresAsSilenceOfNoLength) {
    // There are no samples to average here, so the loudness must come out as 0 rather than as 0
    // divided by 0.
    const WaveLevels levels = WaveLevels::Of(Wave{.rate = kRate});
    EXPECT_EQ(levels.peak, 0);
    EXPECT_EQ(levels.rms, 0);
    EXPECT_EQ(levels.longestQuiet, 0);
    EXPECT_EQ(levels.seconds, 0);
}

TEST(WaveLevelsTest, ASineIsMeasuredByItsHeightAndOnlyAMixDrivenIntoTheCeilingIsPinned) {
    struct Case {
        double height;
        bool pinned;
    };
    for (const Case c : {Case{0.5, false}, Case{0.9, false}, Case{3, true}}) {
        Wave wave{.rate = kRate};
        Append(wave, 1, kSteady(c.height));
        const WaveLevels levels = WaveLevels::Of(wave);
        const double top = std::min(c.height, 1.0);
        EXPECT_NEAR(levels.peak, top, 0.002) << c.height;
        // A sine of height 3 is cut off at 1 for about 78 % of the time, some 6270 of 8000
        // samples, far above the limit of 800.
        EXPECT_EQ(levels.pinned > kRate / 10, c.pinned) << c.height;
        if (!c.pinned) {
            // A sine's rms is its height over the root of 2, so 0.5 gives about 0.354. Cutting the
            // tops off breaks that rule.
            EXPECT_NEAR(levels.rms, top / std::sqrt(2), 0.002) << c.height;
        }
        EXPECT_EQ(levels.longestQuiet, 0) << c.height;
    }
}

TEST(WaveLevelsTest, TheLongestQuietIsTheLongestGapUnderTheHushWhereverItFallsAndWhateverTheChannels) {
    // A hum under the hush counts as quiet; a fade through it counts from where it goes under.
    for (const int channels : {1, 2}) {
        Wave wave{.rate = kRate, .channels = channels};
        Append(wave, 0.5, kSteady(0.3));
        Append(wave, 1, kSteady(0));
        Append(wave, 0.5, kSteady(0.3));
        // This hum lies near -54 dB, under the hush of -50. The loud piece before it keeps it
        // apart from the second of silence, so the answer is 2, not 3.
        Append(wave, 2, kSteady(0.002));
        Append(wave, 1, [](double t) { return 0.3 * (1 - t); });
        const WaveLevels levels = WaveLevels::Of(wave);
        // Counted in frames, not samples; otherwise two channels would give 10 seconds.
        EXPECT_NEAR(levels.seconds, 5, 1e-9) << channels;
        // The hum, and the fade's last 1.2 % below -50 dB.
        EXPECT_NEAR(levels.longestQuiet, 2, WaveLevels::kWindowSeconds * 1.5) << channels;
        EXPECT_NEAR(levels.peak, 0.3, 0.002) << channels;
    }
    // Here the quiet lasts to the end of the wave, with no louder sound after it to close the gap.
    Wave ending{.rate = kRate};
    Append(ending, 0.2, kSteady(0.5));
    Append(ending, 3, kSteady(0));
    EXPECT_NEAR(WaveLevels::Of(ending).longestQuiet, 3, WaveLevels::kWindowSeconds);
}

}  // namespace
}  // namespace brawn
