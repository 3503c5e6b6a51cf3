// The screens after a battle. All in C, so that the jingles sit on the loop that starts with them.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

constexpr Song kSong{.beatsPerMinute = 120, .bars = 4, .swing = 0.12f};
constexpr float kSixteenth = 0.125f;

/// Two party poppers, a brass call that climbs to a held chord, and glitter.
std::string Victory() {
    constexpr float kTop = 8 * kSixteenth;
    Sound call =
        Phrase(Brass, "E4+G4 G4+C5 C5+E5 E5+G5 - C5+E5 D5+G5 - C4+G4+E5+C6 - - - - - - -", kSixteenth);
    for (const float at : {0.0f, 0.07f}) call.Add(Clap() + Tom(190) * 0.6f, at, 0.7f);
    for (int hit = 4; hit < 16; ++hit) call.Add(Snare(), kTop * hit / 16, 0.1f + 0.02f * hit);
    call.Add(Kick() + Cymbal(1.4f) * 0.4f, kTop);
    call.Add(Phrase(Marimba, "C6 E6 G6 C7 G6 C7 E7", 0.06f), kTop + 0.1f, 0.3f);
    return EffectWav(call.Driven(1.3f).Reverb(0.25f, 0.8f), 0.75f);
}

/// A muted horn sighs three steps down, and a marimba picks itself up again.
std::string Defeat() {
    Sound sigh =
        Phrase(Brass, "C4+G4 - B3+F#4 - A3+F4 - - - -", kSixteenth).LowPass(Wobble(1300, 4, 0.45f), 2);
    sigh.Add(Tom(70), 4 * kSixteenth, 0.6f);
    sigh.Add(Phrase(Marimba, "G4 C5 E5 G5+C6", kSixteenth), 9 * kSixteenth, 0.7f);
    sigh.Add(Phrase(Keys, "C4+E4+G4 - - -", kSixteenth), 12 * kSixteenth, 0.5f);
    return EffectWav(sigh.Reverb(0.2f, 0.7f), 0.6f);
}

/// The first bar has no tune: it is the jingle's.
std::string SummaryMusic() {
    const Sound drums = kSong.Drum(Kick(), "x... ..o. x... ....") * 0.7f +
                        kSong.Drum(Clap(), ".... x...") * 0.4f + kSong.Drum(Cymbal(), "o.xo") * 0.18f;
    const Sound bass = kSong.Play(Bass, "C2 - G2 C3 | A2 - E2 A2 | F2 - C3 F2 | G2 - D3 B2", 4);
    const Sound chords = kSong.Play(Pad, "G3+C4+E4 A3+C4+E4 A3+C4+F4 B3+D4+G4", 16);
    const Sound tune = kSong.Play(
        Marimba, ". . . . . . . . | . . E5 A5 . G5 E5 . | F5 . A5 C6 . A5 F5 . | G5 . D5 G5 B5 . D6 .", 2);
    return LoopWav(kSong.Loop(drums + bass * 0.45f + chords * 0.16f + tune.Reverb(0.25f) * 0.7f), 0.22f);
}

const Recipe kVictory{"sounds/victory.wav", Victory};
const Recipe kDefeat{"sounds/defeat.wav", Defeat};
const Recipe kSummaryMusic{"sounds/music_summary.wav", SummaryMusic};

}  // namespace
}  // namespace brawn::art
