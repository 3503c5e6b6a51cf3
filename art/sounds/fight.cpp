// The blows of a fight.

#include "art/kit/recipe.h"
#include "art/kit/synth.h"

namespace brawn::art {
namespace {

/// A thump, the slap of flesh and a crack. `weight` runs from 0, a jab, to 1, a knock-out.
Sound Blow(float weight, int seed) {
    // Length and pitch follow the weight: a jab lasts 0.15 s and drops from 290 to 85 Hz in 0.05
    // s, while a knock-out lasts 0.5 s and drops from 180 to 40 Hz in 0.15 s.
    const float seconds = 0.15f + 0.35f * weight;
    const Curve pitch = Sweep(290 - 110 * weight, 85 - 45 * weight, 0.05f + 0.1f * weight);
    const Sound thump = Tone(Shape::Sine, pitch, seconds).Shaped(Decay(seconds));
    const Sound flesh =
        Noise(seconds, seed).LowPass(Sweep(3400, 320, seconds * 0.5f), 1.6f).Shaped(Decay(seconds * 0.6f));
    // The crack takes seed + 1, so one blow uses up two seeds. Callers step by two (11, 13, 15) to
    // keep each blow's noise its own.
    const Sound crack = Noise(0.06f, seed + 1).BandPass(3300 - 1400 * weight).Shaped(Decay(0.06f, 0.0005f));
    return (thump + flesh * 1.3f + crack * 1.5f).Driven(2.2f + 3 * weight);
}

std::string Crushing() {
    Sound blow = Blow(1, 17);
    // A lighter blow 35 ms behind roughens the hit, and the 0.8 s rumble outlasts the half second
    // of the main blow.
    blow.Add(Blow(0.5f, 19), 0.035f, 0.6f);
    blow.Add(Noise(0.8f, 21).LowPass(Sweep(900, 90, 0.7f)).Shaped(Decay(0.8f, 0.02f)), 0, 1.5f);
    return EffectWav(blow.Driven(1.5f).Reverb(0.28f, 0.7f), 0.95f);
}

std::string Block() {
    const Sound knock = Tone(Shape::Triangle, Sweep(340, 150, 0.04f), 0.1f).Shaped(Decay(0.1f));
    const Sound leather = Noise(0.08f, 23).BandPass(900, 1.5f).Shaped(Decay(0.08f));
    return EffectWav((knock + leather * 1.8f).Driven(1.8f).Reverb(0.08f, 0.25f), 0.6f);
}

std::string Parry() {
    Sound parry = Noise(0.04f, 24).HighPass(2500).Shaped(Decay(0.04f, 0.0005f));
    // 1980 is one and a half times 1320, so the second bell rings a fifth above the first.
    parry.Add(Bell(1320, 0.35f), 0, 0.6f).Add(Bell(1980, 0.35f), 0.04f, 0.5f);
    return EffectWav(parry.Reverb(0.15f, 0.4f), 0.65f);
}

/// The back, and then the heels.
std::string Fall() {
    // The low pass takes the edge off the crack, which Blow centres at 3300 - 1400 * 0.8 = 2180
    // Hz. The same thud, pitched up and quieter, serves for the heels 0.22 s later.
    const Sound thud = Blow(0.8f, 25).LowPass(700);
    Sound fall = thud;
    fall.Add(thud.Pitched(1.3f), 0.22f, 0.45f);
    return EffectWav(fall.Reverb(0.18f, 0.5f), 0.8f);
}

/// The snap that marks a counter. It lands with the blow's own sound, so it brings no thump of its own.
std::string CounterCrack() {
    Sound crack = Noise(0.05f, 29).BandPass(3800, 1.4f).Shaped(Decay(0.05f, 0.0005f));
    crack.Add(Noise(0.04f, 30).HighPass(5000).Shaped(Decay(0.04f, 0.0005f)), 0.045f, 0.7f);
    return EffectWav(crack.Driven(2).Reverb(0.1f, 0.3f), 0.4f);
}

std::string Swing(float pitch, float seconds, float peak) {
    return EffectWav(Whoosh(pitch, seconds, 27) + Whoosh(pitch * 0.4f, seconds, 28) * 0.6f, peak);
}

const Recipe kLightSwing{"sounds/swing_light.wav", [] { return Swing(2100, 0.14f, 0.35f); }};
const Recipe kHeavySwing{"sounds/swing_heavy.wav", [] { return Swing(1200, 0.25f, 0.45f); }};
// The peaks climb with the weight, 0.65, 0.78, 0.88 and then 0.95 in Crushing, so a harder blow
// also peaks higher.
const Recipe kWeak{"sounds/hit_weak.wav", [] { return EffectWav(Blow(0, 11).Reverb(0.1f, 0.25f), 0.65f); }};
const Recipe kMedium{"sounds/hit_medium.wav",
                     [] { return EffectWav(Blow(0.3f, 13).Reverb(0.12f, 0.3f), 0.78f); }};
const Recipe kHeavy{"sounds/hit_heavy.wav",
                    [] { return EffectWav(Blow(0.7f, 15).Reverb(0.18f, 0.45f), 0.88f); }};
const Recipe kCrushing{"sounds/hit_crushing.wav", Crushing};
const Recipe kBlock{"sounds/block.wav", Block};
const Recipe kParry{"sounds/parry.wav", Parry};
const Recipe kCounterCrack{"sounds/counter_crack.wav", CounterCrack};
const Recipe kFall{"sounds/fall.wav", Fall};

}  // namespace
}  // namespace brawn::art
