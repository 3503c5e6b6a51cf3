#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/wave.h"

namespace brawn {
namespace {

TEST(WaveTest, ACompactFileKeepsItsLengthAndStaysCloseToTheSound) {
    // Lengths on, off and just past a block's edge, for one channel and two; and a full-scale square, whose
    // edges are the hardest thing for the coder to follow.
    struct Case {
        int channels;
        std::size_t frames;
        bool square;
    };
    for (const Case& c :
         {Case{1, 1017, false}, Case{1, 3000, false}, Case{2, 1018, false}, Case{1, 5000, true}}) {
        Wave sound{.rate = 22050, .channels = c.channels};
        for (std::size_t frame = 0; frame < c.frames; ++frame) {
            for (int channel = 0; channel < c.channels; ++channel) {
                const double phase = double(frame) * (220 + 110 * channel) / sound.rate;
                const double value = c.square ? (std::fmod(phase, 1.0) < 0.5 ? 0.95 : -0.95)
                                              : 0.8 * std::sin(2 * M_PI * phase);
                sound.samples.push_back(std::int16_t(std::lround(value * 32767)));
            }
        }
        int loudest = 0;
        const std::string file = sound.EncodeCompact(&loudest);
        if (c.frames >= 3000) {
            EXPECT_LT(file.size(), sound.Bytes() / 3) << c.frames;
        }
        const Wave heard = Wave::Decode(file, "test");
        ASSERT_EQ(heard.channels, c.channels);
        ASSERT_EQ(heard.samples.size(), sound.samples.size()) << c.frames;
        // What the coder says it will give back is what comes back, so the bakers can keep a sound from
        // clipping.
        int heardPeak = 0;
        for (const std::int16_t sample : heard.samples)
            heardPeak = std::max(heardPeak, std::abs(int{sample}));
        EXPECT_EQ(loudest, heardPeak) << c.frames;
        double error = 0, power = 0;
        for (std::size_t i = 0; i < heard.samples.size(); ++i) {
            error += std::pow(heard.samples[i] - sound.samples[i], 2);
            power += std::pow(sound.samples[i], 2);
        }
        // Signal to noise, in decibels: about what the game's tunes get (30) for a tone; a square's edges are
        // more than four bits can follow, but the coder must catch up after each rather than run away.
        EXPECT_GT(10 * std::log10(power / error), c.square ? 5 : 25) << c.frames;
    }
}

}  // namespace
}  // namespace brawn
