// The funk that plays under every duel.

#include <fmt/format.h>

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

// Six bars:  Dm Dm Dm Gm Bb A
constexpr Song kSong{.beatsPerMinute = 104, .bars = 6, .swing = 0.14f};

// Sixteen steps to a bar, which is the count to keep when changing a note. The closing C#2 lies a
// semitone under the D2 that opens the loop again.
constexpr const char* kBassLine =
    "D2 - . D3 . . C3 D3 . D2 . F2 G2 . G#2 A2 | "
    "D2 - . D3 . . C3 D3 . D2 . A2 C3 . C#3 . | "
    "D2 - . D3 . . C3 D3 . D2 . D2 F2 . F#2 . | "
    "G2 - . G3 . . F3 G3 . G2 . Bb2 C3 . G2 A2 | "
    "Bb2 - . Bb2 . . F2 Bb2 . Bb2 . F2 G#2 . Bb2 . | "
    "A2 - . A2 . . A2 . A2 . G2 . F2 . E2 C#2";
// G#5 in the fifth bar is the flat seventh of Bb, spelt as a sharp. The rests at the end leave a
// gap before the tune comes round.
constexpr const char* kTune =
    "D5 . . D5 . . F5 . G5 - G#5 G5 F5 . D5 . | . . C5 D5 - - . . . . . . A4 . C5 C#5 | "
    "D5 . . D5 . . F5 . G5 - G#5 A5 C6 . A5 . | Bb5 - - G5 - - . . . . D5 . F5 . G5 . | "
    "G#5 - . G#5 - . F5 . D5 - . F5 G#5 . Bb5 . | A5 - . A5 . . A5 . C#6 - - - . . . .";

/// A guitar scratched through a wah pedal.
Sound Wah(float pitch, float seconds) {
    // The filter's sweep is scaled to the note, so even a short chop opens all the way from 600 to
    // 2400.
    return Tone(Shape::Saw, pitch, seconds)
        .BandPass(Sweep(600, 2400, seconds), 3)
        .Shaped(Decay(seconds * 1.6f));
}

std::string DuelMusic() {
    const Sound drums = kSong.Drum(Kick(), "x..o ..x. ..x. .o..") * 0.8f +
                        kSong.Drum(Snare() + Clap() * 0.7f,
                                   ".... x..o .o.. x... | .... x..o .... x..o | .... x... .o.. x.xx") *
                            0.4f +
                        kSong.Drum(Cymbal(), "xoxo xoxo xoxo xo..") * 0.17f +
                        kSong.Drum(Cymbal(0.3f), ".... .... .... ..x.") * 0.15f +
                        kSong.Drum(Tom(250), "..o. .... x..o .o..") * 0.18f;
    std::string chops;
    // One chord for each of the six bars, with the root left to the bass: F, A and C over D make a
    // Dm7. The pattern has sixteen steps, and its trailing space keeps the bars apart once joined.
    for (const char* chord : {"F4+A4+C5", "F4+A4+C5", "F4+A4+C5", "F4+Bb4+D5", "F4+G#4+D5", "G4+C#5+E5"})
        chops += fmt::format(". . {0} . {0} {0} . . . . {0} . {0} . . {0} ", chord);
    const auto horns = [](float pitch, float seconds) {
        return Brass(pitch / 2, seconds) + Brass(pitch, seconds) * 0.6f;
    };
    // The echo's 0.29 s is about an eighth note at this tempo: 60 / 104 / 2 = 0.288.
    const Sound tune = kSong.Play(horns, kTune).Echo(0.29f, 0.15f).Reverb(0.14f);
    return LoopWav(kSong.Loop(drums + kSong.Play(Bass, kBassLine) * 0.55f +
                              kSong.Play(Wah, chops).Normalized(0.25f) + tune * 0.28f),
                   0.3f);
}

const Recipe kDuelMusic{"sounds/music_duel.wav", DuelMusic};

}  // namespace
}  // namespace brawn::art
