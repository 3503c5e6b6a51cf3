// The fight's tune, and the announcer's stingers in the same key.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"
#include "art/kit/synth_voice.h"

namespace brawn::art {
namespace {

// Eight bars:  Em Em C D | Em G C B
constexpr Song kSong{.beatsPerMinute = 140, .bars = 8};

// One symbol is an eighth, two sixteenth steps in Play, so eight to a bar and 64 in all fill the
// song. A bar that opens with a dash carries on the last note of the bar before.
constexpr const char* kTune =
    "E5 - . E5 G5 - A5 B5 | - - A5 G5 A5 - E5 . | G5 - . G5 E5 - G5 A5 | - - F#5 - D5 - . . | "
    "E5 - . E5 G5 - A5 B5 | - - D6 - B5 - G5 . | C6 - B5 A5 G5 - E5 G5 | F#5 - - B5 - A5 F#5 D#5";

std::string FightMusic() {
    // A drum character is a sixteenth, so the kick's pattern lasts one bar, the snare's four and
    // the cymbal's one beat. The crash has whole-bar steps, and its E4 is only a trigger, since
    // the lambda ignores pitch.
    const Sound drums =
        kSong.Drum(Kick(), "x... x... x... x.o.") * 0.8f +
        kSong.Drum(Snare() + Clap() * 0.5f,
                   ".... x... .... x... | .... x... .... x..o | .... x... .... x... | .... x... ..ox xoxx") *
            0.4f +
        kSong.Drum(Cymbal(), "ooxo") * 0.2f +
        kSong.Play([](float, float) { return Cymbal(1.5f); }, "E4 . . .", 16) * 0.22f;
    const Sound bass = kSong.Play(Bass,
                                  "E2 E2 E3 E2 E2 E3 D3 B2 | E2 E2 E3 E2 E2 G2 A2 B2 | C2 C2 C3 C2 C2 C3 G2 "
                                  "C3 | D2 D2 D3 D2 D2 D3 A2 F#2 | "
                                  "E2 E2 E3 E2 E2 E3 D3 B2 | G2 G2 G3 G2 G2 D3 B2 G2 | C2 C2 C3 C2 C2 C3 G2 "
                                  "C3 | B2 B2 F#2 B2 B2 A2 G2 F#2",
                                  2);
    std::string riff;
    // Each chord makes one bar of eighths, struck on steps 1, 4 and 7. The eight chords must
    // follow the bass and the tune bar by bar. They are bare fifths, which stay clear under the
    // heavy drive below.
    for (const char* chord : {"E3+B3", "E3+B3", "C3+G3", "D3+A3", "E3+B3", "G3+D4", "C3+G3", "B2+F#3"})
        riff += std::string(chord) + " - . " + chord + " - . " + chord + " . ";
    // The low pass comes after the drive, to trim the harsh overtones that the drive adds.
    const Sound guitar = kSong.Play(Lead, riff, 2).Driven(5).LowPass(2600);
    const auto horns = [](float pitch, float seconds) {
        return Lead(pitch, seconds) * 0.6f + Brass(pitch / 2, seconds);
    };
    const Sound tune = kSong.Play(horns, kTune, 2).Echo(0.32f, 0.18f).Reverb(0.15f);
    return LoopWav(kSong.Loop(drums + bass * 0.45f + guitar * 0.15f + tune * 0.33f), 0.3f);
}

/// Fades a stinger out by `seconds`, so that the next has room. A call lands on the blow that earned it, so
/// it sits under the hit's peak.
std::string Stinger(const Sound& sound, float seconds) {
    // The level holds for 65% of the time and reaches zero exactly where the samples are cut, so
    // the cut makes no click. The reverb comes first, so that its tail is faded too.
    Sound cut = sound.Driven(1.5f).Reverb(0.15f).Shaped({{0.65f * seconds, 1}, {seconds, 0}});
    cut.samples.resize(std::size_t(seconds * kSampleRate));
    return EffectWav(cut, 0.55f);
}

Sound Slam() {
    return Kick() + Tom(70) * 0.7f + Cymbal(1) * 0.3f;
}

Sound Shout(Vowel from, Vowel to, float pitch, float seconds) {
    return Voice({.seconds = seconds,
                  .pitch = Sweep(pitch, pitch * 0.72f, seconds),
                  .from = from,
                  .to = to,
                  .growl = 0.5f,
                  .size = 1.12f});
}

/// The call, and then the bell rung once for each round that it names.
Sound RoundCall(int rings) {
    // The second drum lands on the second chord, two steps of 0.11 s in.
    Sound sound = Phrase(Brass, "E3+B3 . B3+F#4 - -", 0.11f).Add(Tom(110)).Add(Tom(82), 0.22f);
    // The last ring must start before Stinger's fade: for three rings it comes at 0.42 + 0.34 =
    // 0.76 s, and with 1.2 s the fade starts at 0.78 s. Another ring needs a longer cut.
    for (int i = 0; i < rings; ++i) sound.Add(Bell(1320, 0.35f), 0.42f + 0.17f * i, 0.6f);
    return sound;
}

std::string Round1() {
    return Stinger(RoundCall(1), 0.85f);
}

std::string Round2() {
    return Stinger(RoundCall(2), 1.0f);
}

std::string Round3() {
    return Stinger(RoundCall(3), 1.2f);
}

/// Past the third the bell would only count on, so the call climbs instead.
std::string OtherRounds() {
    Sound sound = Phrase(Brass, "E3+B3 . B3+F#4 . E4+B4 - -", 0.11f).Add(Tom(110)).Add(Tom(82), 0.22f);
    return Stinger(sound.Add(Cymbal(1.2f) * 0.5f, 0.44f), 1.0f);
}

std::string Fight() {
    Sound sound =
        Slam() + Phrase(Brass, "E3+B3+E4+G4 - -", 0.13f) * 0.6f + Shout(Vowel::Ah, Vowel::Ee, 190, 0.4f);
    return Stinger(sound.Add(Bell(1320, 0.6f), 0, 0.5f).Add(Bell(1320, 0.6f), 0.15f, 0.5f), 0.8f);
}

std::string FinishIt() {
    // The slam falls with the low chord: three steps of 0.12 s are 0.36 s. Change the step and the
    // drum times must change with it.
    return Stinger(Phrase(Brass, "E3+B3 F3+C4 . E2+E3+Bb3 - - - -", 0.12f)
                       .Add(Tom(90))
                       .Add(Tom(90), 0.12f)
                       .Add(Slam(), 0.36f),
                   1.05f);
}

std::string Warning() {
    return Stinger(Phrase(Lead, "B5+F5 F5+B4 B5+F5 F5+B4", 0.12f) + Tom(80) * 0.5f, 0.6f);
}

// The unnamed namespace keeps this apart from the Parry of the fight's blows.
std::string Parry() {
    return Stinger((Bell(Note("B5"), 0.4f) + Clap() * 0.6f).Add(Bell(Note("E6"), 0.4f), 0.06f), 0.4f);
}

std::string Counter() {
    return Stinger(Phrase(Brass, "B4+E4 G4 B4+E5 -", 0.07f).Add(Snare(), 0.14f, 0.6f), 0.45f);
}

std::string FirstHit() {
    return Stinger(Phrase(Brass, "D4+A4 E4+B4 - -", 0.08f).Add(Bell(Note("E6"), 0.4f), 0.08f, 0.4f), 0.5f);
}

std::string Knockout() {
    Sound sound = Slam() + Shout(Vowel::Eh, Vowel::Ee, 170, 0.28f);
    sound.Add(Slam() + Shout(Vowel::Oh, Vowel::Oo, 150, 0.7f) + Phrase(Brass, "E2+B2+E3", 0.6f) * 0.5f,
              0.33f);
    return Stinger(sound, 1.2f);
}

std::string TimeOver() {
    Sound sound = Phrase(Brass, "B3 G3 E3+B2 - -", 0.15f) * 0.6f;
    for (int i = 0; i < 3; ++i) sound.Add(Bell(1320, 0.5f), 0.15f * i, 0.7f);
    return Stinger(sound, 0.9f);
}

std::string Perfect() {
    // The brass enters at 0.3 s, just after the sixth marimba note starts at 5 * 0.055 = 0.275 s.
    return Stinger(Phrase(Marimba, "E5 G#5 B5 E6 G#6 B6", 0.055f)
                       .Add(Phrase(Brass, "E4+G#4+B4+E5", 0.5f) + Bell(Note("E6"), 0.7f) * 0.5f, 0.3f),
                   1);
}

std::string Win() {
    Sound sound = Phrase(Brass, "G4 G4 G4 C4+E4+C5 - D4+F#4+D5 - E4+G#4+B4+E5 - - - -", 0.1f);
    // The snare marks the first chord at step 3, and the slam and crowd the last at step 7.
    return Stinger(sound.Add(Snare(), 0.3f, 0.5f).Add(Slam() + Crowd(0.8f).Normalized(0.4f), 0.7f, 0.7f),
                   1.5f);
}

std::string Lose() {
    // The filter closes as the line sinks. The drum is added after it, so it stays unfiltered, and
    // lands on the last chord at 3 * 0.21 = 0.63 s.
    return Stinger(Phrase(Brass, "G3+B3 F#3+A#3 F3+A3 E2+E3+G3 - -", 0.21f)
                       .LowPass(Sweep(3000, 700, 1.3f))
                       .Add(Tom(65), 0.63f, 0.7f),
                   1.35f);
}

std::string Combo() {
    const char* run = "E5 G5 B5 E6 -";
    return Stinger(Phrase(Lead, run, 0.05f) * 0.5f + Phrase(Marimba, run, 0.05f), 0.4f);
}

const Recipe kFightMusic{"sounds/music_fight.wav", FightMusic};
const Recipe kAnnouncer[]{
    {"sounds/announcer/round_1.wav", Round1},  {"sounds/announcer/round_2.wav", Round2},
    {"sounds/announcer/round_3.wav", Round3},  {"sounds/announcer/round_more.wav", OtherRounds},
    {"sounds/announcer/fight.wav", Fight},     {"sounds/announcer/finish_it.wav", FinishIt},
    {"sounds/announcer/warning.wav", Warning}, {"sounds/announcer/parry.wav", Parry},
    {"sounds/announcer/counter.wav", Counter}, {"sounds/announcer/first_hit.wav", FirstHit},
    {"sounds/announcer/ko.wav", Knockout},     {"sounds/announcer/time_over.wav", TimeOver},
    {"sounds/announcer/perfect.wav", Perfect}, {"sounds/announcer/win.wav", Win},
    {"sounds/announcer/lose.wav", Lose},       {"sounds/announcer/combo.wav", Combo}};

}  // namespace
}  // namespace brawn::art
