// What fists and feet sound like.

#include "art/kit/recipe.h"
#include "art/kit/synth.h"

namespace brawn::art {
namespace {

std::string Punch() {
    const Sound thump = Tone(Shape::Sine, Sweep(230, 58, 0.08f), 0.26f).Shaped(Decay(0.26f));
    const Sound flesh = Noise(0.14f, 1).LowPass(Sweep(2600, 350, 0.1f), 1.6f).Shaped(Decay(0.14f));
    const Sound crack = Noise(0.05f, 2).BandPass(2800).Shaped(Decay(0.05f, 0.0005f));
    return EffectWav((thump + flesh * 1.3f + crack * 1.4f).Driven(3).Reverb(0.12f, 0.35f));
}

/// The heel, and the toe scuffing after it.
std::string Footstep() {
    Sound step = Tone(Shape::Sine, Sweep(170, 80, 0.04f), 0.08f).Shaped(Decay(0.08f));
    step.Add(Noise(0.06f, 3).BandPass(650).Shaped(Decay(0.06f)), 0, 1.6f);
    step.Add(Noise(0.09f, 4).BandPass(Sweep(2600, 1500, 0.08f)).Shaped(Decay(0.09f, 0.012f)), 0.03f, 0.35f);
    return EffectWav(step.Driven(1.4f), 0.4f);
}

const Recipe kPunch{"sounds/punch.wav", Punch};
const Recipe kFootstep{"sounds/footstep.wav", Footstep};

}  // namespace
}  // namespace brawn::art
