// Heavy men, a big drum and a gong.

#include "art/kit/recipe.h"
#include "art/kit/synth_voice.h"

namespace brawn::art {
namespace {

// Given to the three solo voices, so that grunt, groan and victory cry sound like one body. The
// crowds don't take it.
constexpr float kGiant = 1.18f;

// Two layers: a sine that drops from 150 to 62 in 0.09 seconds for the thump, and a 0.06 second
// burst of noise for the tap. The drive comes after they are summed, so it distorts them as one
// hit, and the pitch then moves both together.
Sound Drum(float pitch = 1) {
    const Sound skin = Tone(Shape::Sine, Sweep(150, 62, 0.09f), 0.5f).Shaped(Decay(0.5f));
    const Sound stick = Noise(0.06f, 1).BandPass(900).Shaped(Decay(0.06f));
    return (skin + stick * 1.2f).Driven(2.5f).Pitched(pitch);
}

/// A bare foot sliding over sand.
Sound Scuff(float seconds, int seed) {
    return Noise(seconds, seed)
        .BandPass(Sweep(2400, 1100, seconds))
        .Shaped(Wobble(Decay(seconds, 0.05f), 17, 0.4f));
}

std::string Shove() {
    const Sound grunt = Voice({.seconds = 0.3f,
                               .pitch = {{0, 110}, {0.06f, 150}, {0.3f, 92}},
                               .from = Vowel::Oo,
                               .to = Vowel::Ah,
                               .growl = 0.6f,
                               .size = kGiant});
    // The scuff outlasts the 0.3 second grunt by a tenth, so the foot is still sliding when the
    // voice stops.
    return EffectWav((grunt + Drum(1.3f) * 0.6f + Scuff(0.4f, 2) * 0.5f).Reverb(0.12f, 0.4f), 0.7f);
}

std::string Strain() {
    const Sound groan = Voice({.seconds = 0.85f,
                               .pitch = Wobble({{0, 92}, {0.6f, 128}, {0.85f, 104}}, 9, 0.03f),
                               .to = Vowel::Eh,
                               .growl = 0.9f,
                               .size = kGiant});
    return EffectWav((groan + Scuff(0.9f, 3) * 0.6f).Reverb(0.12f, 0.4f), 0.6f);
}

std::string Clash() {
    const Sound slap = Noise(0.12f, 4).LowPass(Sweep(4200, 500, 0.1f), 1.5f).Shaped(Decay(0.12f));
    const Sound belly = Tone(Shape::Sine, Wobble(Sweep(190, 95, 0.4f), 13, 0.2f), 0.5f).Shaped(Decay(0.5f));
    return EffectWav((Drum(0.85f) + slap * 1.8f + belly * 0.7f).Driven(2).Reverb(0.2f, 0.5f));
}

std::string Win() {
    // Beats fall at 0, 0.14 and 0.3 seconds, the last on a lower drum, and the voice enters with
    // that last beat.
    Sound win = Drum().Add(Drum(), 0.14f).Add(Drum(0.85f), 0.3f);
    win.Add(Voice({.seconds = 0.8f,
                   .pitch = {{0, 125}, {0.2f, 190}, {0.8f, 150}},
                   .from = Vowel::Oh,
                   .to = Vowel::Ah,
                   .growl = 0.5f,
                   .size = kGiant}),
            0.3f);
    // Normalized before mixing, so that 0.6 here and 0.45 for the applause set their levels
    // however loud the raw layers come out.
    win.Add(Crowd(1.7f, Vowel::Eh, {{0, 0.9f}, {0.4f, 1.2f}, {1.7f, 1.05f}}).Normalized(), 0.4f, 0.6f);
    win.Add(Applause(1.9f).Normalized(), 0.5f, 0.45f);
    return EffectWav(win.Reverb(0.2f, 0.6f));
}

std::string Lose() {
    Sound lose =
        Modulated(Sweep(118, 104, 1.6f), 1.41f, Sweep(4, 0.6f, 1.6f), 1.8f).Shaped(Decay(1.8f, 0.01f));
    lose.Add(Drum(0.75f));
    // The murmur sinks from 1.1 to 0.72 over its whole length, where the winner's crowd ends
    // higher than it began.
    lose.Add(Crowd(1.3f, Vowel::Oh, {{0, 1.1f}, {1.3f, 0.72f}}).Normalized(), 0.25f, 0.7f);
    return EffectWav(lose.Reverb(0.2f, 0.6f), 0.75f);
}

/// Up a pentatonic scale.
std::string Reward() {
    Sound reward = Drum(1.6f) * 0.6f;
    float at = 0;
    for (const float pitch : {587.3f, 659.3f, 880.0f, 1174.7f}) {
        reward.Add(Bell(pitch, 0.45f), at, 0.6f);
        // Notes start at 0, 0.06, 0.12 and 0.18 seconds, so they ring over one another.
        at += 0.06f;
    }
    return EffectWav(reward.Reverb(0.15f, 0.4f), 0.65f);
}

const Recipe kShove{"sounds/sumo/shove.wav", Shove};
const Recipe kStrain{"sounds/sumo/strain.wav", Strain};
const Recipe kClash{"sounds/sumo/clash.wav", Clash};
const Recipe kWin{"sounds/sumo/win.wav", Win};
const Recipe kLose{"sounds/sumo/lose.wav", Lose};
const Recipe kReward{"sounds/sumo/reward.wav", Reward};

}  // namespace
}  // namespace brawn::art
