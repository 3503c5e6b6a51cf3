/*
 * Turns text patterns into music. `Split` breaks a pattern into words, `PlayWords` calls an
 * instrument for each note with a pitch from `Note` and a length, and the parts are mixed by start
 * time. `Song::Play` and `Song::Drum` repeat their patterns over the song's bars on a grid of
 * sixteen steps, while `Phrase` goes through its words once at an even pace. Pitched instruments
 * that use `Held` render longer than asked, by the length of their release; `Song::Loop` folds
 * such tails back over the start.
 */
#include "art/kit/synth_music.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/math.h"

namespace brawn::art {
namespace {

constexpr int kStepsPerBar = 16;
/// A note is let go a little early, so that a repeated one is heard twice.
constexpr float kHeldPart = 0.9f;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{std::string{text}};
    for (std::string word; std::getline(stream, word, separator);) {
        // Doubled spaces and bar lines are dropped here, so they take no time and serve only the
        // reader.
        if (!word.empty() && word != "|") words.push_back(word);
    }
    if (words.empty()) throw std::runtime_error("a pattern is empty");
    return words;
}

/// Plays `count` words, going round them as often as that takes.
Sound PlayWords(const Instrument& instrument, const std::vector<std::string>& words, int count,
                const std::function<float(int word)>& timeOf) {
    Sound part;
    for (int i = 0; i < count; ++i) {
        const std::string& word = words[i % words.size()];
        // A dot is a rest. A dash is skipped because the note before it has already been
        // lengthened by it; after a rest, or at the very start, it is silent.
        if (word == "." || word == "-") continue;
        // Counts the dashes that follow: in "C4 - . E4" the C4 lasts two words, of which 90% are
        // held. The search goes round the pattern, so a dash at its beginning prolongs the last
        // note of the previous round, but never past `count`.
        int end = i + 1;
        while (end < count && words[end % words.size()] == "-") ++end;
        const std::vector<std::string> chord = Split(word, '+');
        for (const std::string& note : chord) {
            // The gain falls with the root of the number of notes, about 0.58 each for three, so a
            // chord is roughly as loud as one note.
            part.Add(instrument(Note(note), (timeOf(end) - timeOf(i)) * kHeldPart), timeOf(i),
                     1 / std::sqrt(float(chord.size())));
        }
    }
    return part;
}

float TimeOfStep(const Song& song, int step) {
    // Odd steps come late by the fraction `swing` of a step: with steps of 0.125 seconds and a
    // swing of 0.2, step 3 starts at 0.4 instead of 0.375. Even steps, and so the end of the song,
    // stay on the grid.
    return (float(step) + (step % 2 ? song.swing : 0)) * song.Seconds() / float(song.bars * kStepsPerBar);
}

/// Two of one wave, a little out of tune, which is what makes a synthesiser sound wide.
Sound Detuned(Shape shape, float pitch, float seconds) {
    // At 440 Hz the two are about 2.6 Hz apart. Their vibratos run at different rates, so the
    // distance keeps shifting.
    return Tone(shape, Wobble(pitch * 0.997f, 5.5f, 0.003f), seconds) +
           Tone(shape, Wobble(pitch * 1.003f, 4.7f, 0.003f), seconds) * 0.7f;
}

}  // namespace

float Note(std::string_view name) {
    // The position of a letter is its semitone above C, with the spaces standing for the sharps: D
    // is at 2, F at 5, B at 11.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kA4 = 4 * 12 + 9;
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    // The length is tested first, so an empty name is rejected before its first character is read.
    if ((name.size() != 2 && !sharp && !flat) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back()))
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    // "C4" is 48, nine below A4 at 57, and comes to about 261.6 Hz; "Bb3" is 36 + 11 - 1 = 46,
    // about 233.1 Hz.
    const int semitone = (name.back() - '0') * 12 + int(kSemitones.find(name[0])) + sharp - flat;
    return 440 * std::exp2(float(semitone - kA4) / 12);
}

Sound Kick() {
    const Sound body = Tone(Shape::Sine, Sweep(190, 52, 0.06f), 0.3f).Shaped(Decay(0.3f));
    // The short burst of noise is the click of the beater; the falling sine carries the weight.
    return (body + Noise(0.02f).BandPass(2500).Shaped(Decay(0.015f)) * 0.5f).Driven(2);
}

Sound Snare() {
    const Sound skin = Tone(Shape::Triangle, Sweep(280, 180, 0.03f), 0.12f).Shaped(Decay(0.12f));
    return (skin + Noise(0.2f, 1).HighPass(1400).Shaped(Decay(0.2f))).Driven(1.5f);
}

Sound Clap() {
    Sound hands;
    // Three bursts in quick succession, each with its own seed, sound like several hands; the
    // longer burst below is the tail.
    for (const float at : {0.0f, 0.01f, 0.021f})
        hands.Add(Noise(0.02f, int(at * 1000)).Shaped(Decay(0.02f)), at);
    return hands.Add(Noise(0.16f, 2).Shaped(Decay(0.16f)), 0.03f).BandPass(1400, 1.4f).Normalized();
}

Sound Cymbal(float seconds) {
    Sound metal = Noise(seconds, 3) * 2;
    // The pitches share no simple ratio, so no note is heard. The two high passes in a row cut
    // more steeply than one, and remove the fundamentals to leave only a hiss of overtones.
    for (const float pitch : {317.0f, 461.0f, 587.0f, 743.0f, 881.0f})
        metal.Add(Tone(Shape::Square, pitch, seconds));
    return metal.HighPass(5500).HighPass(4000).Shaped(Decay(seconds, 0.001f)).Normalized();
}

Sound Tom(float pitch) {
    // Lower drums ring longer: 0.42 seconds at 100 Hz, 0.27 at 200.
    const float seconds = 0.12f + 30 / pitch;
    const Sound skin = Modulated(Sweep(pitch * 1.6f, pitch, 0.06f), 1.59f, Decay(0.15f), seconds);
    return (skin.Shaped(Decay(seconds)) + Noise(0.04f, 4).BandPass(900).Shaped(Decay(0.04f))).Driven(1.6f);
}

Sound Bass(float pitch, float seconds) {
    const float length = seconds + 0.04f;
    const Sound growl = Tone(Shape::Saw, pitch, length).LowPass(Sweep(1900, 420, 0.14f), 1.6f);
    // The minus matters. This saw's fundamental starts downward and the triangle's upward, so
    // adding the triangle would nearly cancel the bass note, while subtracting strengthens it.
    // Saturation comes before the level, so the growl stays even as the note fades.
    return (growl + Tone(Shape::Triangle, pitch, length) * -0.7f)
        .Driven(1.4f)
        .Shaped(Held(seconds, 0.004f, 0.65f, 0.04f));
}

Sound Lead(float pitch, float seconds) {
    return Detuned(Shape::Pulse, pitch, seconds + 0.1f)
        .LowPass(Sweep(5200, 2400, 0.2f), 1.1f)
        .Shaped(Held(seconds, 0.006f, 0.6f, 0.1f))
        .Normalized();
}

Sound Brass(float pitch, float seconds) {
    // The cutoff follows the pitch, so all notes open alike: at 220 Hz it goes from 220 up to 1760
    // and settles at 990.
    return Detuned(Shape::Saw, pitch, seconds + 0.12f)
        .LowPass({{0, pitch}, {0.05f, pitch * 8}, {0.3f, pitch * 4.5f}}, 1.1f)
        .Shaped(Held(seconds, 0.02f, 0.8f, 0.12f))
        .Normalized();
}

Sound Marimba(float pitch, float seconds) {
    // A struck bar can't be held, so the length follows the note only loosely: 0.1 seconds becomes
    // 0.35, and 1 second becomes 0.9.
    const float length = std::clamp(seconds * 1.5f, 0.35f, 0.9f);
    const Sound knock = Tone(Shape::Sine, pitch * 4, 0.1f).Shaped(Decay(0.1f, 0.001f));
    return (Modulated(pitch, 1, Decay(0.08f), length).Shaped(Decay(length)) + knock * 0.4f).Normalized();
}

Sound Keys(float pitch, float seconds) {
    // The bending fades from 2.2 to 0.6, so the note starts bright and mellows.
    return Modulated(pitch, 1, Sweep(2.2f, 0.6f, 0.35f), seconds + 0.12f)
        .Shaped(Held(seconds, 0.004f, 0.4f, 0.12f));
}

Sound Pad(float pitch, float seconds) {
    return Detuned(Shape::Saw, pitch, seconds + 0.4f)
        .LowPass(1300)
        .Shaped(Held(seconds, 0.2f, 1, 0.4f))
        .Normalized();
}

Sound Song::Drum(const Sound& hit, std::string_view pattern) const {
    std::string steps{pattern};
    // After this each character is one step. "x..." strikes on steps 0, 4, 8 and 12 of each bar.
    std::erase_if(steps, [](char step) { return step == ' ' || step == '|'; });
    if (steps.empty() || steps.find_first_not_of("xo.") != steps.npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a drum pattern", pattern));
    Sound part;
    for (int i = 0; i < bars * kStepsPerBar; ++i) {
        const char step = steps[i % steps.size()];
        if (step != '.') part.Add(hit, TimeOfStep(*this, i), step == 'x' ? 1 : 0.45f);
    }
    return part;
}

Sound Song::Play(const Instrument& instrument, std::string_view pattern, int stepsPerWord) const {
    // The division drops a remainder: one bar in words of 3 steps has 5 words, and its last step
    // stays silent. Words of an even number of steps start on even steps, so swing doesn't touch
    // them.
    return PlayWords(instrument, Split(pattern, ' '), bars * kStepsPerBar / stepsPerWord,
                     [&](int word) { return TimeOfStep(*this, word * stepsPerWord); });
}

Sound Song::Loop(const Sound& mix) const {
    // The order keeps the seam closed. A filter run after the folding would start from rest and no
    // longer match the end, whereas the saturation treats each sample by itself and can safely
    // come last.
    return mix.HighPass(30).Looped(Seconds()).Driven(1.5f);
}

Sound Phrase(const Instrument& instrument, std::string_view pattern, float secondsPerWord) {
    const std::vector<std::string> words = Split(pattern, ' ');
    return PlayWords(instrument, words, int(words.size()),
                     [=](int word) { return float(word) * secondsPerWord; });
}

}  // namespace brawn::art
