// What fists, feet and throats sound like.

#include "art/kit/recipe.h"
#include "art/kit/synth_voice.h"

namespace brawn::art {
namespace {

std::string Punch() {
    const Sound thump = Tone(Shape::Sine, Sweep(230, 58, 0.08f), 0.26f).Shaped(Decay(0.26f));
    const Sound flesh = Noise(0.14f, 1).LowPass(Sweep(2600, 350, 0.1f), 1.6f).Shaped(Decay(0.14f));
    const Sound crack = Noise(0.05f, 2).BandPass(2800).Shaped(Decay(0.05f, 0.0005f));
    return EffectWav((thump + flesh * 1.3f + crack * 1.4f).Driven(3).Reverb(0.12f, 0.35f));
}

/// The heel, and the toe scuffing after it.
std::string Footstep(float pitch) {
    Sound step = Tone(Shape::Sine, Sweep(170, 80, 0.04f), 0.08f).Shaped(Decay(0.08f));
    step.Add(Noise(0.06f, 3).BandPass(650).Shaped(Decay(0.06f)), 0, 1.6f);
    step.Add(Noise(0.09f, 4).BandPass(Sweep(2600, 1500, 0.08f)).Shaped(Decay(0.09f, 0.012f)), 0.03f, 0.35f);
    return EffectWav(step.Pitched(pitch).Driven(1.4f), 0.3f);
}

/// The strain of a lift, and the breath let go at the top.
std::string Grunt() {
    Sound grunt = Voice({.seconds = 0.24f,
                         .pitch = {{0, 118}, {0.07f, 152}, {0.24f, 98}},
                         .to = Vowel::Ah,
                         .growl = 0.55f,
                         .size = 1.08f});
    grunt.Add(Voice({.seconds = 0.18f, .from = Vowel::Ah, .to = Vowel::Oo, .breath = 1}), 0.19f, 0.25f);
    return EffectWav(grunt.Driven(1.5f).Reverb(0.08f, 0.3f), 0.6f);
}

std::string Cheer() {
    const Curve whistle{{0, 1700}, {0.1f, 2700}, {0.2f, 2100}, {0.34f, 2900}, {0.5f, 2500}};
    Sound cheer = Crowd(1.7f, Vowel::Eh, {{0, 0.9f}, {0.35f, 1.2f}, {1.7f, 1.05f}}).Normalized();
    cheer.Add(Applause(2.1f).Normalized(), 0.1f, 0.7f);
    cheer.Add(Tone(Shape::Sine, whistle, 0.55f).Shaped(Held(0.45f, 0.04f, 1)), 0.3f, 0.1f);
    // A crowd behind the moment, which has a sound of its own: a win, a new look.
    return EffectWav(cheer.Reverb(0.25f, 0.8f), 0.6f);
}

const Recipe kGrunt{"sounds/grunt.wav", Grunt};
const Recipe kCheer{"sounds/cheer.wav", Cheer};
const Recipe kPunch{"sounds/punch.wav", Punch};
const Recipe kFootstep{"sounds/footstep.wav", [] { return Footstep(1); }};
const Recipe kLeftFootstep{"sounds/footstep_left.wav", [] { return Footstep(0.88f); }};

}  // namespace
}  // namespace brawn::art
