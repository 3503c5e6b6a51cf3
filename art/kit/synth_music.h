#pragma once

#include <string_view>

#include "art/kit/synth.h"

namespace brawn::art {

/// The pitch of a note written "A4", "F#3" or "Bb2". Throws for anything else.
float Note(std::string_view name);

// Drums. Each peaks at 1.
Sound Kick();
Sound Snare();
Sound Clap();
/// 0.05 s is closed, 0.3 s open, 1.5 s a crash.
Sound Cymbal(float seconds = 0.05f);
/// About 70 for a great war drum, 250 for a bongo.
Sound Tom(float pitch);

/// Sounds one note that is held for `seconds`, and may ring on after. These all peak near 1.
using Instrument = std::function<Sound(float pitch, float seconds)>;

Sound Bass(float pitch, float seconds);
Sound Lead(float pitch, float seconds);
Sound Brass(float pitch, float seconds);
Sound Marimba(float pitch, float seconds);
Sound Keys(float pitch, float seconds);
Sound Pad(float pitch, float seconds);

/// A grid of bars, each of sixteen steps, that parts are written on. A pattern shorter than the song repeats.
///
///     const Song song{.beatsPerMinute = 112, .bars = 8};
///     const Sound drums = song.Drum(Kick(), "x... x... x... x..o") + song.Drum(Clap(), ".... x...") * 0.6f;
///     const Sound bass = song.Play(Bass, "C2 . C2 G2 | A1 - . E2", 2);
///     const Sound tune = song.Play(Marimba, "E5 G5 - C5+E5", 4).Reverb(0.3f);
///     return LoopWav(song.Loop(drums + bass * 0.7f + tune * 0.5f));
struct Song {
    float beatsPerMinute = 120;
    int bars = 4;
    /// How late every second step comes, as a part of a step: 0.33 is a full shuffle.
    float swing = 0;

    float Seconds() const { return float(bars) * 4 * 60 / beatsPerMinute; }

    /// One character a step: 'x' a hit, 'o' a soft one, '.' a rest. Spaces and '|' are only for the eye.
    Sound Drum(const Sound& hit, std::string_view pattern) const;
    /// One word every `stepsPerWord` steps: a note, a chord "C4+E4+G4", '-' to hold the last, '.' to rest.
    Sound Play(const Instrument& instrument, std::string_view pattern, int stepsPerWord = 1) const;
    /// The parts, mixed, as a seamless loop with its peaks pressed down.
    Sound Loop(const Sound& mix) const;
};

/// A pattern of `Song::Play`, played once with a word every `secondsPerWord`: a fanfare, a jingle.
Sound Phrase(const Instrument& instrument, std::string_view pattern, float secondsPerWord);

}  // namespace brawn::art
