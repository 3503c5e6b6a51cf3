#pragma once

#include <memory>

#include "engine/audio/wave.h"

namespace brawn {

/// Makes the world's audio sources heard. It belongs to the host, only reads the world, may be made at any
/// moment (sounds under way are joined where they are) and outlives any number of runs.
class AudioOutput {
public:
    enum class Target {
        /// The default sound device, or silence when there is none.
        Device,
        /// `Recording`, which grows by 1/60 s with each `Update`.
        Memory,
    };

    /// Throws `std::runtime_error` only when `Memory` cannot be had.
    explicit AudioOutput(Target target = Target::Device);
    ~AudioOutput();

    /// Call after each tick.
    void Update();
    /// Call in place of `Update` while the game is not ticking: every sound is held until the next `Update`.
    void Hold();

    /// All that a `Memory` output has heard.
    const Wave& Recording() const { return recording_; }

private:
    class Mixer;

    /// Null with no device.
    std::unique_ptr<Mixer> mixer_;
    Wave recording_;
};

}  // namespace brawn
