// What a tap sounds like at a gym station.

#include "art/kit/recipe.h"
#include "art/kit/synth_voice.h"

namespace brawn::art {
namespace {

/// A soft thump under a woody note, `semitones` up the scale. It is heard several times a second, so it is
/// short and quiet.
std::string Effort(float semitones) {
    const float hertz = 392 * std::exp2(semitones / 12);
    Sound tap = Tone(Shape::Sine, Sweep(hertz * 0.8f, hertz, 0.015f), 0.16f).Shaped(Decay(0.16f));
    tap.Add(Tone(Shape::Sine, hertz * 4, 0.04f).Shaped(Decay(0.04f)), 0, 0.18f);
    tap.Add(Tone(Shape::Sine, Sweep(190, 85, 0.04f), 0.08f).Shaped(Decay(0.08f)), 0, 0.7f);
    tap.Add(Noise(0.02f, 5).BandPass(2200).Shaped(Decay(0.02f)), 0, 0.4f);
    return EffectWav(tap.Driven(1.2f), 0.35f);
}

std::string Wheeze() {
    Sound wheeze = Voice({.seconds = 0.2f, .from = Vowel::Eh, .to = Vowel::Oo, .breath = 1}).Normalized();
    wheeze.Add(Tone(Shape::Sine, Sweep(300, 150, 0.14f), 0.18f).Shaped(Decay(0.18f)), 0, 0.5f);
    return EffectWav(wheeze, 0.35f);
}

const Recipe kEfforts[]{
    {"sounds/effort_0.wav", [] { return Effort(0); }}, {"sounds/effort_1.wav", [] { return Effort(2); }},
    {"sounds/effort_2.wav", [] { return Effort(5); }}, {"sounds/effort_3.wav", [] { return Effort(7); }},
    {"sounds/effort_4.wav", [] { return Effort(9); }}, {"sounds/effort_5.wav", [] { return Effort(12); }},
};
const Recipe kWheeze{"sounds/wheeze.wav", Wheeze};

}  // namespace
}  // namespace brawn::art
