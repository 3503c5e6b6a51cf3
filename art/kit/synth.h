#pragma once

// The sound workshop. A sound is layers, each a source that is shaped and filtered:
//
//     Sound thump = Tone(Shape::Sine, Sweep(180, 50, 0.1f), 0.3f).Shaped(Decay(0.25f));
//     Sound crack = Noise(0.1f).BandPass(2000).Shaped(Decay(0.06f));
//     return (thump + crack * 0.8f).Driven(2).Reverb(0.15f);
//
// Times are seconds and pitches hertz. Throats are in synth_voice.h, instruments and songs in synth_music.h.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace brawn::art {

inline constexpr int kSampleRate = 22050;

/// A value over time: a level, a pitch, a cutoff.
class Curve {
public:
    struct Point {
        float time, value;
    };

    Curve(float constant);
    /// Straight lines between the points, level before the first and after the last.
    Curve(std::initializer_list<Point> points);
    explicit Curve(std::function<float(float time)> at) : at_(std::move(at)) {}

    float operator()(float time) const { return at_(time); }

private:
    std::function<float(float)> at_;
};

/// A glide that is even to the ear, and then holds. Both ends are above 0.
Curve Sweep(float from, float to, float seconds);
/// Something struck: up in `attack`, then dying away to nothing at `seconds`.
Curve Decay(float seconds, float attack = 0.002f);
/// Something held: up in `attack`, sinking toward `sustain`, let go at `held` and gone `release` later.
Curve Held(float held, float attack = 0.01f, float sustain = 0.7f, float release = 0.08f);
/// `curve`, swung `rate` times a second by the fraction `depth`: vibrato on a pitch, tremolo on a level.
Curve Wobble(Curve curve, float rate, float depth);

/// Mono samples, of any size until they are baked.
struct Sound {
    std::vector<float> samples;

    float Seconds() const { return float(samples.size()) / kSampleRate; }
    float Peak() const;
    /// Mixes `layer` in from `at` on, growing as needed.
    Sound& Add(const Sound& layer, float at = 0, float gain = 1);

    [[nodiscard]] Sound Shaped(const Curve& level) const;
    /// A `resonance` above 0.7 rings at the cutoff.
    [[nodiscard]] Sound LowPass(const Curve& cutoff, float resonance = 0.7f) const;
    [[nodiscard]] Sound HighPass(const Curve& cutoff, float resonance = 0.7f) const;
    /// The band is `centre / sharpness` wide.
    [[nodiscard]] Sound BandPass(const Curve& centre, float sharpness = 1) const;
    /// Soft saturation, peaking at 1: 1.5 thickens, 5 snarls. It gives a thump overtones that a phone can
    /// play.
    [[nodiscard]] Sound Driven(float amount) const;
    [[nodiscard]] Sound Echo(float delay, float feedback = 0.35f) const;
    /// Adds a room that takes `seconds` to fall silent.
    [[nodiscard]] Sound Reverb(float wet, float seconds = 0.6f) const;
    /// Played `speed` times as fast.
    [[nodiscard]] Sound Pitched(float speed) const;
    [[nodiscard]] Sound Reversed() const;
    [[nodiscard]] Sound Normalized(float peak = 1) const;
    /// Exactly `seconds` long, with all that rings on past the end laid over the start, so that it repeats
    /// with no seam.
    [[nodiscard]] Sound Looped(float seconds) const;
};

Sound operator+(Sound a, const Sound& b);
Sound operator*(Sound sound, float gain);

enum class Shape { Sine, Triangle, Saw, Square, Pulse };

Sound Tone(Shape shape, const Curve& pitch, float seconds);
/// White noise; each seed is a different one.
Sound Noise(float seconds, int seed = 0);
/// A sine bent by another at `ratio` times its pitch. Whole ratios are reedy, others metallic.
Sound Modulated(const Curve& pitch, float ratio, const Curve& depth, float seconds);
/// Struck metal: a coin, a chime, the ring's bell.
Sound Bell(float pitch, float seconds);
/// Air rushing past, rising to `pitch` and falling away: a swing, a panel sliding in.
Sound Whoosh(float pitch, float seconds, int seed = 0);

/// The WAV file of an effect, for a `Recipe`: centred, its silent tail cut, both ends eased, and peaking at
/// `peak`, which is how loud it is beside the others.
std::string EffectWav(const Sound& sound, float peak = 0.85f);
/// The WAV file of a `Looped` sound, whose length and ends are left alone.
std::string LoopWav(const Sound& sound, float peak = 0.7f);

}  // namespace brawn::art
