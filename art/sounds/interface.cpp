// What buttons and rewards sound like.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

/// A bubble popping on a wooden block.
std::string Click() {
    const Sound bubble = Tone(Shape::Sine, Sweep(420, 980, 0.04f), 0.09f).Shaped(Decay(0.09f));
    const Sound block = Tone(Shape::Triangle, Sweep(320, 210, 0.03f), 0.05f).Shaped(Decay(0.05f));
    const Sound tick = Noise(0.012f).BandPass(3400, 1.5f).Shaped(Decay(0.012f, 0.0003f));
    return EffectWav((bubble + block * 0.5f + tick * 0.8f).Reverb(0.08f, 0.25f), 0.6f);
}

std::string Coin() {
    Sound coin = Noise(0.02f).HighPass(5000).Shaped(Decay(0.02f)) * 0.3f;
    coin.Add(Bell(Note("G6"), 0.14f), 0, 0.8f).Add(Bell(Note("C7"), 0.45f), 0.06f);
    coin.Add(Marimba(Note("C6"), 0.1f), 0.06f, 0.3f);
    return EffectWav(coin.Reverb(0.18f, 0.5f), 0.55f);
}

const Recipe kClick{"sounds/click.wav", Click};
const Recipe kCoin{"sounds/coin.wav", Coin};

}  // namespace
}  // namespace brawn::art
