// The level-up cutscenes, timed to their timelines.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

/// A hum that climbs over a quickening drum roll.
std::string PowerUp() {
    constexpr float kSeconds = 1.25f;
    // The source runs 0.1 s past kSeconds to leave room for the 0.08 s release.
    Sound rise =
        Modulated(Sweep(65, 390, kSeconds), 1, 2, kSeconds + 0.1f).Shaped(Held(kSeconds, 0.5f, 1, 0.08f)) *
        0.4f;
    rise.Add(Whoosh(2200, kSeconds).Normalized(0.3f), 0.2f);
    for (int hit = 0; hit < 12; ++hit) {
        const float along = hit / 12.0f;
        // A power below 1 shrinks the gaps: the second hit comes 0.22 s after the first, the last
        // only 0.08 s after the one before it. Pitch and loudness rise evenly with the count.
        rise.Add(Tom(80 + 70 * along), kSeconds * std::pow(along, 0.7f), 0.25f + 0.3f * along);
    }
    return EffectWav(rise.Driven(1.3f).Reverb(0.15f), 0.65f);
}

/// A falling whistle, and the crash 0.7 s in.
std::string Meteor() {
    constexpr float kFall = 0.7f;
    Sound fall =
        Tone(Shape::Triangle, Sweep(1700, 380, kFall), kFall + 0.05f).Shaped(Held(kFall, 0.2f, 1, 0.03f)) *
        0.2f;
    fall.Add(Whoosh(1500, kFall).Normalized(0.35f), 0.1f);
    // The crash is added at kFall, the moment the whistle is let go.
    fall.Add(Kick() + Tom(55) + Noise(0.7f).BandPass(350, 0.6f).Shaped(Decay(0.7f)) + Cymbal(0.9f) * 0.25f,
             kFall);
    return EffectWav(fall.Driven(1.8f).Reverb(0.25f, 0.7f), 0.8f);
}

std::string Fanfare() {
    constexpr float kStep = 0.11f;
    Sound call = Phrase(Brass, "E4+G4 E4+G4 E4+G4 F4+A4 - G4+B4 - C4+G4+C5+E5 - - - - -", kStep);
    // The held chord is step 7 of the phrase, so the drum and cymbal wait 0.77 s.
    call.Add(Kick() + Cymbal(1) * 0.3f, 7 * kStep, 0.8f);
    return EffectWav(call.Reverb(0.25f, 0.7f), 0.65f);
}

const Recipe kPowerUp{"sounds/power_up.wav", PowerUp};
const Recipe kMeteor{"sounds/meteor.wav", Meteor};
const Recipe kFanfare{"sounds/fanfare.wav", Fanfare};

}  // namespace
}  // namespace brawn::art
