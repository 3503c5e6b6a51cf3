/*
 * Synthesizes two sounds, a one-shot whirl for a portal and a looping wash of waves, and ties each
 * to its output path with a recipe.
 */
#include "art/kit/recipe.h"
#include "art/kit/synth.h"

namespace brawn::art {
namespace {

/// Being sucked through: a rising whirl of air, and a chime on the far side.
std::string Portal() {
    Sound whirl = Whoosh(1800, 0.7f);
    whirl.Add(
        Tone(Shape::Triangle, Wobble(Sweep(180, 1100, 0.55f), 14, 0.12f), 0.7f).Shaped(Held(0.45f, 0.1f)), 0,
        0.35f);
    whirl.Add(Bell(1568, 0.5f), 0.45f, 0.3f).Add(Bell(2093, 0.6f), 0.53f, 0.3f);
    return EffectWav(whirl.Reverb(0.25f), 0.6f);
}

std::string Waves() {
    constexpr float kSeconds = 5;
    const Curve swell{{0, 0}, {1.6f, 1}, {3, 0.45f}, {6.5f, 0}};
    const Sound roll = Noise(6.5f).LowPass({{0, 300}, {1.6f, 1100}, {6.5f, 400}}).Shaped(swell);
    const Sound hiss = Noise(6.5f, 1).HighPass(3000).Shaped({{1.2f, 0}, {2.2f, 0.12f}, {5.5f, 0}});
    // The noise lasts 6.5 s but the loop 5 s, so the fading end of one wave runs under the start
    // of the next.
    return LoopWav((roll + hiss).Looped(kSeconds), 0.25f);
}

const Recipe kPortal{"sounds/portal.wav", Portal};
const Recipe kWaves{"sounds/waves.wav", Waves};

}  // namespace
}  // namespace brawn::art
