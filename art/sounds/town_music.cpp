// The town's tune, and the sting under the logo that quotes it.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"

namespace brawn::art {
namespace {

// Sixteen bars, a verse and a chorus:  C  Am F  G | C  Am F-G C  ||  F  G  Em Am | F  G  C  G
constexpr Song kSong{.beatsPerMinute = 120, .bars = 16, .swing = 0.12f};

/// Low enough that every effect stands clear of it.
constexpr float kMusicPeak = 0.27f;

constexpr const char* kVerse =
    "E5 G5 . C6 . G5 A5 G5 | E5 - . C5 . D5 E5 . | F5 A5 . C6 . A5 G5 F5 | G5 - . D5 . E5 F5 . | "
    "E5 G5 . C6 . G5 A5 G5 | E6 - . C6 . B5 A5 . | A5 C6 . A5 G5 . D5 E5 | C5 - - . . C5 E5 G5 | ";
constexpr const char* kChorus =
    "A5 - - A5 - G5 A5 C6 | B5 - - G5 - - D5 . | G5 - - G5 - E5 G5 B5 | A5 - - E5 - - C5 . | "
    "A5 - - A5 - G5 A5 C6 | D6 - - B5 - G5 A5 B5 | C6 - G5 E5 C6 - - - | . . B5 A5 G5 F5 D5 . | ";

std::string Times(int count, const std::string& pattern) {
    std::string repeated;
    while (count-- > 0) repeated += pattern + " ";
    return repeated;
}

/// Eight bars of eighths.
std::string Rest() {
    return Times(64, ".");
}

/// Lips sliding up into the note, with a little air.
Sound Whistle(float pitch, float seconds) {
    const float length = seconds + 0.06f;
    const Sound air = Noise(length).BandPass(pitch, 12) * 0.5f;
    const Sound note = Modulated(Wobble(Sweep(pitch * 0.95f, pitch, 0.04f), 6, 0.006f), 1, 0.35f, length);
    return (note + air).Shaped(Held(seconds, 0.015f, 0.8f, 0.06f));
}

Sound Drums() {
    const std::string backbeat = ".... x... .... x...";
    const Sound kick = kSong.Drum(Kick(), Times(8, "x... ..o. x... ....") + Times(8, "x... x... x... x..."));
    const Sound snare = kSong.Drum(Snare(), Times(7, ".... .... .... ....") + ".... .... ..o. xoxx" +
                                                Times(7, backbeat) + ".... x... x.ox .oxx");
    const Sound openHat = kSong.Drum(Cymbal(0.2f), Times(32, "....") + Times(32, "..x."));
    const Sound bongos = kSong.Drum(Tom(262), "...o .... ..x. .... | ...o .... .... ..xo") +
                         kSong.Drum(Tom(196), ".... .... ...o ..o.");
    const Sound crash = kSong.Drum(Cymbal(1.5f), "x..." + Times(31, "...."));
    return kick * 0.75f + kSong.Drum(Clap(), backbeat).Reverb(0.15f) * 0.5f + snare * 0.28f +
           kSong.Drum(Cymbal(), "o.xo") * 0.2f + openHat * 0.13f + bongos * 0.17f + crash * 0.2f;
}

Sound BassLine() {
    return kSong.Play(
        Bass,
        "C2 - . C3 G2 . C3 B2 | A2 - . A2 E2 . A2 G2 | F2 - . F2 C3 . A2 F2 | G2 - . G2 D3 . B2 G2 | "
        "C2 - . C3 G2 . C3 B2 | A2 - . A2 E2 . A2 G2 | F2 - . F2 G2 - . G2 | C3 - G2 . C2 . D2 E2 | "
        "F2 F3 . F2 C3 . F3 F2 | G2 G3 . G2 D3 . G2 F2 | E2 E3 . E2 B2 . E3 E2 | A2 A3 . A2 E3 . A2 G2 | "
        "F2 F3 . F2 C3 . F3 F2 | G2 G3 . G2 D3 . G2 B2 | C3 - . G2 E2 . C2 . | G2 . G2 . G2 A2 B2 G2",
        2);
}

/// Chords on the off beats all through, and held ones that lift the chorus.
Sound Harmony() {
    const std::string c = "G3+C4+E4", am = "A3+C4+E4", f = "A3+C4+F4", g = "B3+D4+G4", em = "B3+E4+G4";
    std::string offbeats, held = Times(8, ".");
    for (const std::string& half : {c, c, am, am, f, f, g, g, c, c, am, am, f, g, c, c})
        offbeats += Times(2, ". " + half);
    for (const std::string& bar : {f, g, em, am, f, g, c, g}) {
        offbeats += Times(4, ". " + bar);
        held += bar + " ";
    }
    const auto chop = [](float pitch, float seconds) { return Keys(pitch, seconds * 0.45f); };
    return kSong.Play(chop, offbeats, 2).Reverb(0.15f) * 0.24f + kSong.Play(Pad, held, 16) * 0.13f;
}

/// A marimba has the verse. The chorus is whistled, with brass an octave below.
Sound Tune() {
    const auto lowBrass = [](float pitch, float seconds) { return Brass(pitch / 2, seconds); };
    const Sound verse =
        kSong.Play(Marimba, kVerse + Rest(), 2) * 0.8f + kSong.Play(Lead, kVerse + Rest(), 2) * 0.2f;
    const Sound chorus =
        kSong.Play(Whistle, Rest() + kChorus, 2) * 0.3f + kSong.Play(lowBrass, Rest() + kChorus, 2) * 0.3f;
    return (verse + chorus).Echo(0.375f, 0.16f).Reverb(0.2f, 0.9f);
}

std::string TownMusic() {
    return LoopWav(kSong.Loop(Drums() + BassLine() * 0.42f + Harmony() + Tune()), kMusicPeak);
}

/// The tune's first three notes on brass, the last landing like a dropped barbell.
std::string Intro() {
    constexpr float kLanding = 0.39f;
    Sound sting = Whoosh(2200, kLanding + 0.1f).Normalized(0.3f);
    sting.Add(Phrase(Brass, "C4+E4 E4+G4 . C3+G3+E4+G4+C5 - - - - - -", kLanding / 3), 0, 0.8f);
    sting.Add(Snare(), 0, 0.35f).Add(Snare(), kLanding / 3, 0.45f);
    sting.Add(Kick() + Tom(70) * 0.7f + Cymbal(1.5f) * 0.35f + Bell(Note("C5"), 1.2f) * 0.3f, kLanding);
    sting.Add(Phrase(Marimba, "G5 C6 E6 G6 C7", 0.06f), kLanding + 0.3f, 0.3f);
    return EffectWav(sting.Driven(1.6f).Reverb(0.25f, 1), 0.75f);
}

const Recipe kTownMusic{"sounds/music_town.wav", TownMusic};
const Recipe kIntro{"sounds/intro.wav", Intro};

}  // namespace
}  // namespace brawn::art
