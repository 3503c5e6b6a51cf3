/*
 * Measures a recording in one pass, keeping sums for the whole and for the current window side by
 * side. Interleaved channels go into the same sums.
 */
#include "engine/audio/wave_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brawn {

WaveLevels WaveLevels::Of(const Wave& wave) {
    constexpr double kFullScale = 32768;
    WaveLevels levels;
    levels.seconds = wave.Seconds();
    if (wave.samples.empty()) return levels;

    // Counted in samples across channels: 44100 Hz stereo gives 2205 * 2 = 4410. At least 1, or a
    // very low rate would leave a window that never fills.
    const std::size_t window = std::max<std::size_t>(
        1, std::size_t(std::lround(kWindowSeconds * wave.rate)) * std::size_t(wave.channels));
    double total = 0;
    double windowTotal = 0;
    std::size_t inWindow = 0;
    std::size_t quietWindows = 0;
    std::size_t longestQuietWindows = 0;
    const auto closeWindow = [&] {
        const bool quiet = std::sqrt(windowTotal / double(inWindow)) < kQuiet;
        quietWindows = quiet ? quietWindows + 1 : 0;
        longestQuietWindows = std::max(longestQuietWindows, quietWindows);
        windowTotal = 0;
        inWindow = 0;
    };
    for (const std::int16_t sample : wave.samples) {
        const double level = std::abs(int(sample)) / kFullScale;
        levels.peak = std::max(levels.peak, level);
        if (level >= kPinned) ++levels.pinned;
        total += level * level;
        windowTotal += level * level;
        if (++inWindow == window) closeWindow();
    }
    // The shorter tail is judged by its own average.
    if (inWindow > 0) closeWindow();
    levels.rms = std::sqrt(total / double(wave.samples.size()));
    // A short tail counts as a whole window, hence the limit: 0.12 s of silence makes three
    // windows, or 0.15 s, and is cut back to 0.12.
    levels.longestQuiet =
        std::min(levels.seconds, double(longestQuietWindows * window) / wave.channels / wave.rate);
    return levels;
}

}  // namespace brawn
