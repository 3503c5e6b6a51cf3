#pragma once

#include "engine/audio/wave.h"

namespace brawn {

/// How loud a recording is, for telling a mix that clips or falls silent from one that does neither. Levels
/// are parts of full scale, 0 to 1.
struct WaveLevels {
    /// The loudest sample.
    double peak = 0;
    /// Over the whole recording.
    double rms = 0;
    /// Samples at or above `kPinned`: where a limiter, or the edge of the format, held the mix down.
    int pinned = 0;
    /// The longest stretch in which every 50 ms stays under `kQuiet` (RMS).
    double longestQuiet = 0;
    double seconds = 0;

    /// A little under full scale: the mixer's recordings top out at 0.95.
    static constexpr double kPinned = 0.94;
    /// -50 dB: a room tone that nobody hears on a phone.
    static constexpr double kQuiet = 0.0032;
    /// What each quiet stretch is measured in.
    static constexpr double kWindowSeconds = 0.05;

    static WaveLevels Of(const Wave& wave);
};

}  // namespace brawn
