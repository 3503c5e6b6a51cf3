#pragma once

#include <string>

namespace brawn {

/// Names a WAV asset, which is read when it is first played: `AudioClip{"sounds/coin.wav"}`. An empty one
/// stands for "no clip", tests false and plays as nothing.
struct AudioClip {
    std::string name;

    /// In seconds; 0 for no clip.
    float Length() const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace brawn
