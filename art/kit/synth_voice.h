#pragma once

#include "art/kit/synth.h"

namespace brawn::art {

enum class Vowel { Ah, Eh, Ee, Oh, Oo, Uh };

/// One wordless syllable. A grunt: `Voice({.pitch = Sweep(150, 90, 0.3f), .growl = 0.6f})`.
struct Syllable {
    float seconds = 0.3f;
    /// About 110 for a man and 220 for a woman; a shout is half as high again.
    Curve pitch = 120;
    /// The mouth moves from the one to the other.
    Vowel from = Vowel::Uh;
    Vowel to = Vowel::Uh;
    /// 0 is sung, 1 is whispered.
    float breath = 0.15f;
    /// 0 is smooth, 1 is straining.
    float growl = 0;
    /// Of the throat: 0.85 for a woman, 1.15 for a giant.
    float size = 1;
    int seed = 0;
};

/// Shaped, and peaking at 1.
Sound Voice(const Syllable& syllable);

/// Men and women calling out one vowel, each in their own time. `tune` multiplies their pitches: rising for
/// a cheer, falling for a groan.
Sound Crowd(float seconds, Vowel vowel = Vowel::Ah, const Curve& tune = 1, int seed = 0);
/// Clapping that swells and thins out.
Sound Applause(float seconds, int seed = 0);

}  // namespace brawn::art
