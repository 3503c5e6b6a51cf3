// The prize wheel: a drum roll while it turns, and the pointer's clack on a peg.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

constexpr Song kRoll{.beatsPerMinute = 300, .bars = 2};

std::string DrumRoll() {
    return LoopWav(kRoll.Loop(kRoll.Drum(Snare(), "xooo") + kRoll.Drum(Tom(90), "x... o...") * 0.5f), 0.16f);
}

std::string Clack() {
    return EffectWav(Phrase(Marimba, "G6", 0.03f) + Clap() * 0.35f, 0.35f);
}

const Recipe kSpin{"sounds/wheel_spin.wav", DrumRoll};
const Recipe kTick{"sounds/wheel_tick.wav", Clack};

}  // namespace
}  // namespace brawn::art
