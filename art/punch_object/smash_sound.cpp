#include "art/kit/recipe.h"
#include "art/kit/synth.h"

namespace brawn::art {
namespace {

/// A crash, and the pieces clattering down after it.
std::string Smash() {
    Sound smash = Noise(0.5f, 3).LowPass(Sweep(6000, 300, 0.4f)).Shaped(Decay(0.5f)).Driven(3);
    for (int i = 0; i < 8; ++i) {
        const float pitch = 260 + 90.0f * (i * 5 % 7);
        const Sound knock =
            Tone(Shape::Triangle, Sweep(pitch, pitch / 2, 0.05f), 0.1f) + Noise(0.1f, i).BandPass(4 * pitch);
        smash.Add(knock.Shaped(Decay(0.1f)), 0.3f + 0.1f * i + 0.03f * (i % 3), 0.6f - 0.05f * i);
    }
    // It lands on the heaviest punch's own thump.
    return EffectWav(smash, 0.45f);
}

const Recipe kSmash{"sounds/smash.wav", Smash};

}  // namespace
}  // namespace brawn::art
