// The cartoon noises of a date.

#include "art/kit/recipe.h"
#include "art/kit/synth.h"

namespace brawn::art {
namespace {

/// A squeak of the lips, a pop, and a chime.
std::string Smooch() {
    // Only the squeak is normalized here, before the pop and the chime are added, so their levels
    // are set separately.
    Sound kiss = Tone(Shape::Pulse, Wobble(Sweep(700, 1900, 0.16f), 45, 0.08f), 0.18f)
                     .BandPass(Sweep(1400, 3200, 0.16f), 3)
                     .Shaped(Held(0.14f, 0.08f, 1, 0.03f))
                     .Normalized(0.45f);
    // The pop and its click both start at 0.17 seconds, just after the squeak's 0.14 hold, and the
    // bells follow at 0.3 and 0.39.
    kiss.Add(Tone(Shape::Sine, Sweep(1500, 420, 0.06f), 0.1f).Shaped(Decay(0.1f)), 0.17f);
    kiss.Add(Noise(0.05f).BandPass(2800).Shaped(Decay(0.04f)), 0.17f, 0.9f);
    kiss.Add(Bell(1568, 0.5f), 0.3f, 0.25f).Add(Bell(2093, 0.6f), 0.39f, 0.25f);
    return EffectWav(kiss.Reverb(0.12f, 0.4f), 0.6f);
}

/// A slide whistle, all the way down.
std::string Swoon() {
    // One curve steers both the tone and the band of the noise, so the breath slides down with the
    // whistle, a little over two octaves.
    const Curve pitch = Wobble(Sweep(1500, 330, 0.7f), 9, 0.025f);
    const Sound breath = Noise(0.75f).BandPass(pitch, 6).Normalized(0.3f);
    return EffectWav((Tone(Shape::Sine, pitch, 0.75f) + breath).Shaped(Held(0.65f, 0.04f, 1)), 0.35f);
}

/// A whistled "yoo-hoo".
std::string Hello() {
    // Each note is made 0.1 seconds longer than it is held, to leave room for its fade. The first
    // therefore lasts 0.28 and slightly overlaps the second, which enters at 0.26.
    const auto note = [](float from, float to, float seconds) {
        const Curve pitch = Wobble(Sweep(from, to, 0.07f), 7, 0.012f);
        return (Tone(Shape::Sine, pitch, seconds + 0.1f) + Noise(seconds + 0.1f).BandPass(pitch, 8))
            .Shaped(Held(seconds, 0.03f));
    };
    return EffectWav(note(1100, 1568, 0.18f).Add(note(1480, 1319, 0.32f), 0.26f).Reverb(0.15f, 0.4f), 0.35f);
}

const Recipe kSmooch{"sounds/date_smooch.wav", Smooch};
const Recipe kSwoon{"sounds/date_swoon.wav", Swoon};
const Recipe kHello{"sounds/date_hello.wav", Hello};

}  // namespace
}  // namespace brawn::art
