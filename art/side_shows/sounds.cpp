#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

/// A thud, and the puck whistling up its rail.
std::string Strike() {
    Sound strike = (Tom(70) + Noise(0.2f, 3).LowPass(2500).Shaped(Decay(0.2f))).Driven(2.5f);
    strike.Add(Tone(Shape::Sine, Sweep(400, 1500, 0.7f), 0.8f).Shaped(Decay(0.8f, 0.2f)), 0.05f, 0.4f);
    return EffectWav(strike);
}

std::string Bell() {
    const auto partial = [](float pitch, float seconds) {
        return Tone(Shape::Sine, pitch, seconds).Shaped(Decay(seconds));
    };
    return EffectWav(partial(1180, 1.4f) + partial(2830, 0.8f) * 0.6f + partial(4420, 0.4f) * 0.4f);
}

/// Disco, at the two beats a second that the dance keeps.
std::string DanceMusic() {
    const Song song{.beatsPerMinute = 120, .bars = 2};
    const Sound drums = song.Drum(Kick(), "x...") + song.Drum(Clap(), ".... x...") * 0.6f +
                        song.Drum(Cymbal(0.2f), "..x.") * 0.3f;
    const Sound bass = song.Play(Bass, "A1 A2 A1 A2 C2 C3 C2 C3 | D2 D3 D2 D3 E2 E3 G2 G#2", 2);
    const Sound horns = song.Play(Brass,
                                  "A4+E5 . . A4+E5 . . G5 E5 . . C5 . D5 . E5 . | "
                                  "A4+F#5 . . A4+F#5 . . A5 F#5 . . E5 . D5 C5 B4 .");
    // As loud as the other tunes: the show is watched, not danced to by the player.
    return LoopWav(song.Loop(drums + bass * 0.7f + horns * 0.4f), 0.3f);
}

const Recipe kStrike{"sounds/hammer_strike.wav", Strike};
const Recipe kBell{"sounds/hammer_bell.wav", Bell};
const Recipe kDanceMusic{"sounds/music_dance.wav", DanceMusic};

}  // namespace
}  // namespace brawn::art
