// What buttons and rewards sound like. The pitched ones are in C, like the town's tune that they play over.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

Sound Chime(float pitch, float /*seconds*/) {
    return Bell(pitch, 0.5f);
}

Sound Bubble(float from, float to, float seconds) {
    return Tone(Shape::Sine, Sweep(from, to, seconds * 0.45f), seconds).Shaped(Decay(seconds));
}

/// A bubble popping on a wooden block.
std::string Click() {
    const Sound block = Tone(Shape::Triangle, Sweep(320, 210, 0.03f), 0.05f).Shaped(Decay(0.05f));
    const Sound tick = Noise(0.012f).BandPass(3400, 1.5f).Shaped(Decay(0.012f, 0.0003f));
    return EffectWav((Bubble(420, 980, 0.09f) + block * 0.5f + tick * 0.8f).Reverb(0.08f, 0.25f), 0.6f);
}

/// A card sliding across and knocking home.
std::string PanelChange() {
    Sound slide = Whoosh(2400, 0.2f).Normalized(0.8f);
    slide.Add(Marimba(Note("G4"), 0.1f), 0.08f, 0.45f).Add(Marimba(Note("D5"), 0.1f), 0.14f, 0.6f);
    return EffectWav(slide.Reverb(0.1f, 0.3f), 0.55f);
}

/// A war drum and a stab of brass, under the ring's bell struck twice.
std::string FightButton() {
    Sound call = Tom(80) + Snare() * 0.4f + Phrase(Brass, "C3+G3+C4 C3+G3+Eb4 - -", 0.13f) * 0.6f;
    for (const float at : {0.0f, 0.13f}) call.Add(Bell(Note("G5"), 0.9f), at, 0.55f);
    return EffectWav(call.Driven(1.6f).Reverb(0.2f), 0.75f);
}

std::string Reward() {
    Sound prize = Phrase(Marimba, "C5 E5 G5 C6+E6", 0.065f);
    prize.Add(Phrase(Keys, "C4+G4+E5 - - -", 0.09f), 0.195f, 0.5f);
    prize.Add(Phrase(Chime, "G6 C7 E7 G7 C7", 0.05f), 0.2f, 0.25f);
    return EffectWav(prize.Reverb(0.25f, 0.7f), 0.7f);
}

/// Rubber stretching in three pumps, each higher, and a boom that glitters.
std::string Morph() {
    constexpr float kPump = 0.13f;
    Sound swell = Whoosh(3000, 3.6f * kPump).Normalized(0.3f);
    for (const float pump : {0.0f, 1.0f, 2.0f}) {
        const float pitch = 150 * (1 + 0.33f * pump);
        const Sound stretch = Modulated(Sweep(pitch, pitch * 2.2f, kPump), 1, 2, kPump + 0.02f);
        swell.Add(stretch.Shaped(Held(kPump - 0.03f, 0.02f, 1, 0.05f)), pump * kPump, 0.35f + 0.1f * pump);
    }
    swell.Add(Kick() + Phrase(Brass, "C4+E4+G4+C5 - -", 0.13f) * 0.7f + Cymbal(0.8f) * 0.2f, 3 * kPump);
    swell.Add(Phrase(Chime, "C6 E6 G6 C7 E7", 0.055f), 3 * kPump, 0.25f);
    return EffectWav(swell.Driven(1.4f).Reverb(0.2f, 0.7f), 0.75f);
}

std::string Coin() {
    Sound coin = Noise(0.02f).HighPass(5000).Shaped(Decay(0.02f)) * 0.3f;
    coin.Add(Bell(Note("G6"), 0.14f), 0, 0.8f).Add(Bell(Note("C7"), 0.45f), 0.06f);
    coin.Add(Marimba(Note("C6"), 0.1f), 0.06f, 0.3f);
    return EffectWav(coin.Reverb(0.18f, 0.5f), 0.55f);
}

/// A big bubble rising, and two notes that ask a question.
std::string PopUp() {
    Sound pop = Bubble(200, 760, 0.16f);
    pop.Add(Phrase(Marimba, "E5 A5", 0.075f), 0.05f, 0.7f).Add(Bell(Note("A6"), 0.3f), 0.125f, 0.15f);
    return EffectWav(pop.Reverb(0.16f, 0.4f), 0.6f);
}

const Recipe kClick{"sounds/click.wav", Click};
const Recipe kPanelChange{"sounds/panel_change.wav", PanelChange};
const Recipe kFightButton{"sounds/fight_button.wav", FightButton};
const Recipe kReward{"sounds/reward.wav", Reward};
const Recipe kMorph{"sounds/morph.wav", Morph};
const Recipe kCoin{"sounds/coin.wav", Coin};
const Recipe kPopUp{"sounds/pop_up.wav", PopUp};

}  // namespace
}  // namespace brawn::art
