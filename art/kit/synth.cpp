/*
 * Makes raw sound from formulas and bakes finished sound into WAV data. A `Curve` wraps a function
 * of time, and the sources ask it for a pitch or a depth at each sample; `Generate` runs them
 * sample by sample from time 0. The sources carry a phase or a random stream from one sample to
 * the next, so the samples must be made in order. Levels are free to pass 1 along the way, because
 * `Encode`, where both WAV functions end, scales the result to the wanted peak.
 */
#include "art/kit/synth.h"

#include <stdexcept>

#include "engine/audio/wave.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace brawn::art {
namespace {

constexpr float kStep = 1.0f / kSampleRate;

// `next` is called once per sample, in rising order of time, which lets it keep running state.
template <class Next>
Sound Generate(float seconds, Next next) {
    Sound sound{std::vector<float>(std::lround(seconds * kSampleRate))};
    for (std::size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = next(float(i) * kStep);
    return sound;
}

// Wraps into 0 to 1 for negative values too: -0.25 gives 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

/// A sawtooth with its drop rounded off over two samples; a sharp one would alias at this low a rate.
float Saw(float phase, float step) {
    float value = 2 * phase - 1;
    // `phase` runs from 0 to 1 and `step` is how far it moves per sample. At phase 0 this lifts -1
    // to 0, and the next line pulls the end of the cycle from 1 down to 0, so both sides of the
    // drop meet. With a step of 0 neither branch is taken, so nothing is divided by it.
    if (phase < step) value += std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2.0f);
    return value;
}

float Oscillate(Shape shape, float phase, float step) {
    switch (shape) {
        case Shape::Sine: return std::sin(2 * kPi * phase);
        // The shift of 0.75 makes it start at 0 and rise, as the sine does: phase 0 gives 0, 0.25
        // gives 1 and 0.75 gives -1.
        case Shape::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        case Shape::Saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel each other's slope and leave -1 for the first half
        // and 1 for the second, with both edges already rounded.
        case Shape::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
        // A quarter apart, the saws differ by -0.5 for three quarters of the cycle and by 1.5 for
        // the last one. The division brings the top to 1.
        case Shape::Pulse: return (Saw(phase, step) - Saw(Fraction(phase + 0.25f), step)) / 1.5f;
    }
    return 0;
}

constexpr double kCompactFromSeconds = 0.5;
constexpr double kMostCompactPeak = 0.97;

std::string Encode(const Sound& sound, float peak) {
    if (peak >= 1) throw std::runtime_error("a peak of 1 or more would clip");
    Wave wave{.rate = kSampleRate};
    // `Normalized` leaves silence as it is, so a silent sound is encoded as zeros rather than
    // divided by 0.
    for (const float sample : sound.Normalized(peak).samples) {
        // Must come before the rounding, which has no defined result for such a value. An infinite
        // sample is caught as well, since scaling by an infinite peak turns it into NaN.
        if (!std::isfinite(sample)) throw std::runtime_error("a sample is not a number");
        wave.samples.push_back(std::int16_t(std::lround(sample * 32767)));
    }
    // Tunes, loops, jingles and calls ship at a quarter of the size, unless the coder would overshoot a sharp
    // attack into clipping; short hits keep every sample of their attack.
    if (wave.Seconds() < kCompactFromSeconds) return wave.Encode();
    int loudest = 0;
    std::string compact = wave.EncodeCompact(&loudest);
    // The limit is about 31784 of 32767; at or above it the plain encoding is used instead.
    return loudest < kMostCompactPeak * 32767 ? compact : wave.Encode();
}

}  // namespace

Curve::Curve(float constant) : at_([constant](float) { return constant; }) {}

// Points must be given in rising order of time, and at least one is needed. They are copied
// because the initializer list does not outlive the call.
Curve::Curve(std::initializer_list<Point> points)
    : at_([points = std::vector(points)](float time) {
          // Finds the first point later than `time`. Where two points share a time the later one
          // wins from that moment on, which makes a sudden jump.
          const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
          if (next == points.begin()) return next->value;
          const Point& last = next[-1];
          if (next == points.end()) return last.value;
          return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
      }) {}

Curve Sweep(float from, float to, float seconds) {
    // Equal times multiply the value by equal ratios: from 200 to 50 in 1 second it passes 100 at
    // the half, not 125. A zero at either end would break the ratio.
    return Curve([=](float time) { return from * std::pow(to / from, Clamp01(time / seconds)); });
}

Curve Decay(float seconds, float attack) {
    return Curve([=](float time) {
        const float spent = InverseLerp(attack, seconds, time);
        // The exponential alone would still stand at 3% at `seconds`; the last factor takes it to
        // exactly 0, so no click is left. Halfway the level is about 0.13. An attack of 0 is
        // stretched to one sample to avoid dividing by 0.
        return Clamp01(time / std::max(attack, kStep)) * std::exp(-3.5f * spent) * (1 - spent * spent);
    });
}

Curve Held(float held, float attack, float sustain, float release) {
    return Curve([=](float time) {
        // The sinking starts at time 0, alongside the attack. After 0.1 seconds 37% of the way
        // down to `sustain` remains, so a sustain of 0.7 stands near 0.81.
        const float level =
            Clamp01(time / std::max(attack, kStep)) * Lerp(sustain, 1.0f, std::exp(-10 * time));
        // The release scales whatever level has been reached, so a note let go during its attack
        // fades from there. The sound must last `release` beyond `held`, or the fade is cut off.
        return level * std::pow(1 - Clamp01((time - held) / std::max(release, kStep)), 2.0f);
    });
}

Curve Wobble(Curve curve, float rate, float depth) {
    return Curve([=](float time) { return curve(time) * (1 + depth * std::sin(2 * kPi * rate * time)); });
}

Sound Tone(Shape shape, const Curve& pitch, float seconds) {
    return Generate(seconds, [&, phase = 0.0f](float time) mutable {
        const float step = pitch(time) * kStep;
        // From half the sample rate up, a pitch can't be represented and would fold back as a
        // false lower one, so it is silent. The phase still advances.
        const float value = step < 0.5f ? Oscillate(shape, phase, step) : 0;
        // Summing steps, rather than multiplying the time by the pitch, keeps the wave unbroken
        // while the pitch glides.
        phase = Fraction(phase + step);
        return value;
    });
}

Sound Noise(float seconds, int seed) {
    return Generate(seconds,
                    [random = RandomStream(seed)](float) mutable { return random.Range(-1.0f, 1.0f); });
}

Sound Modulated(const Curve& pitch, float ratio, const Curve& depth, float seconds) {
    // The angle is never wrapped, because with a ratio such as 1.59 the inner sine would jump at
    // each wrap. It is a double so that it stays precise as it grows.
    return Generate(seconds, [&, angle = 0.0](float time) mutable {
        const double value = std::sin(angle + depth(time) * std::sin(angle * ratio));
        angle += 2 * kPi * pitch(time) * kStep;
        return float(value);
    });
}

Sound Bell(float pitch, float seconds) {
    struct Partial {
        float ratio, level, life;
    };
    // The first two partials lie so close that they beat: at 1000 Hz they are 4 Hz apart and swell
    // four times a second. Higher partials live shorter, so the ring mellows as it fades.
    constexpr Partial kPartials[] = {{1, 0.5f, 1},         {1.004f, 0.2f, 0.9f}, {2, 0.2f, 0.7f},
                                     {2.76f, 0.2f, 0.45f}, {4.07f, 0.1f, 0.3f},  {5.4f, 0.08f, 0.15f}};
    Sound bell;
    for (const auto [ratio, level, life] : kPartials)
        bell.Add(Tone(Shape::Sine, pitch * ratio, seconds).Shaped(Decay(seconds * life, 0.001f)), 0, level);
    return bell;
}

Sound Whoosh(float pitch, float seconds, int seed) {
    const float crest = seconds * 0.4f;
    return Noise(seconds, seed)
        .BandPass({{0, pitch * 0.25f}, {crest, pitch}, {seconds, pitch * 0.35f}}, 2.5f)
        .Shaped(Decay(seconds, crest))
        .Normalized();
}

std::string EffectWav(const Sound& sound, float peak) {
    constexpr float kSilence = 0.002f;
    // Removing the offset first matters: a constant one would keep the tail above the threshold.
    // Normalizing makes that threshold a fraction of the peak, whatever the level of the input.
    Sound effect = sound.HighPass(25).Normalized();
    while (!effect.samples.empty() && std::abs(effect.samples.back()) < kSilence) effect.samples.pop_back();
    const float end = effect.Seconds();
    // Silence ends here, as all its samples were dropped. The minimum also keeps the four points
    // below in order: the fade out starts at 0.002 seconds or later, after the fade in has ended
    // at 0.0005.
    if (end < 0.01f) throw std::runtime_error("nothing can be heard");
    return Encode(effect.Shaped({{0, 0}, {0.0005f, 1}, {end - 0.008f, 1}, {end, 0}}), peak);
}

std::string LoopWav(const Sound& sound, float peak) {
    // Only the level changes here; trimming or fading as in `EffectWav` would open a gap at the
    // seam.
    return Encode(sound, peak);
}

}  // namespace brawn::art
