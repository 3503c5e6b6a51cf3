// The cartoon noises of the twerk duel.

#include "art/kit/recipe.h"
#include "art/kit/synth.h"

namespace brawn::art {
namespace {

/// A slide whistle over the creak of a spring being wound.
std::string WindUp() {
    const Sound whistle = Tone(Shape::Sine, Wobble(Sweep(420, 1150, 0.4f), 18, 0.03f), 0.46f);
    const Sound creak = Tone(Shape::Pulse, Sweep(22, 70, 0.4f), 0.46f).BandPass(1300, 4).Normalized();
    return EffectWav((whistle + creak * 0.7f).Shaped(Held(0.38f, 0.06f, 1)).Reverb(0.12f, 0.3f), 0.35f);
}

/// A bass drum, and the spring let go.
std::string Boing() {
    const Sound drum = Tone(Shape::Sine, Sweep(170, 48, 0.12f), 0.35f).Shaped(Decay(0.35f));
    const Sound spring = Tone(Shape::Saw, Wobble(Sweep(120, 250, 0.3f), 15, 0.14f), 0.7f)
                             .LowPass(Wobble(Sweep(500, 1500, 0.25f), 15, 0.35f), 5)
                             .Shaped(Decay(0.7f, 0.01f));
    // Under the punch that lands with it.
    return EffectWav((drum + spring.Normalized(0.8f)).Driven(1.8f).Reverb(0.14f, 0.4f), 0.45f);
}

const Recipe kWindUp{"sounds/twerk_wind_up.wav", WindUp};
const Recipe kBoing{"sounds/twerk_boing.wav", Boing};

}  // namespace
}  // namespace brawn::art
