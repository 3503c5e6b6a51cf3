// What can be done to a Sound.

#include "art/kit/synth.h"
#include "engine/core/math.h"

namespace brawn::art {
namespace {

// Negative times count as 0, so the result is never a huge unsigned number.
std::size_t Samples(float seconds) {
    return std::lround(std::max(seconds, 0.0f) * kSampleRate);
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its cutoff moves.
Sound Filter(Sound sound, Pass pass, const Curve& cutoff, float resonance) {
    // `resonance` must be above 0. At the cutoff, the low and high outputs have a gain equal to
    // it: 0.7 dips slightly there, 2 doubles.
    const float damping = 1 / resonance;
    float bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // The tangent below runs off to infinity at half the sample rate, 11025 Hz, so the cutoff
        // stops at 10584.
        const float hertz = std::clamp(cutoff(float(i) / kSampleRate), 5.0f, 0.48f * kSampleRate);
        const float gain = std::tan(kPi * hertz / kSampleRate);
        float& sample = sound.samples[i];
        // Solves for this sample's high output from the input and the two states, so the feedback
        // has no delay of a sample. The band and low outputs follow from it in turn.
        const float high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        // The states are moved on only after all three outputs are known; changing them earlier
        // would mix two samples in one solution.
        bandState = band + gain * high;
        lowState = low + gain * band;
        // The scaling gives the band a gain of 1 at its centre, whatever the sharpness.
        sample = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
    }
    return sound;
}

/// The echoes alone, each duller and fainter than the last.
Sound Repeats(const Sound& dry, std::size_t delay, float feedback) {
    constexpr float kBrightness = 0.7f;
    // The result is as long as `dry`, so callers pad it first to leave room for the tail.
    Sound wet{std::vector<float>(dry.samples.size())};
    float dulled = 0;
    for (std::size_t i = delay; i < wet.samples.size(); ++i) {
        // The input and the earlier echoes go round together through a simple low pass, so each
        // round loses more treble. With a feedback of 0.5, a single sample of 1 comes back as 0.35
        // and then as about 0.12.
        dulled = Lerp(dulled, dry.samples[i - delay] + wet.samples[i - delay], kBrightness);
        wet.samples[i] = dulled * feedback;
    }
    return wet;
}

/// Smears echoes into a wash without colouring them.
void Diffuse(Sound& sound, std::size_t delay) {
    constexpr float kGain = 0.6f;
    // A ring of the last `delay` values; slot `i % delay` holds what was written `delay` samples
    // ago, until it is overwritten. `delay` must not be 0.
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = sound.samples[i] + kGain * delayed;
        // Must read the slot's new value. Feeding back and feeding forward with the same gain is
        // what leaves all frequencies equally loud: a single 1 comes out as -0.6, 0.64, 0.384 and
        // so on.
        sound.samples[i] = delayed - kGain * line[i % delay];
    }
}

Sound Padded(Sound sound, float seconds) {
    sound.samples.resize(sound.samples.size() + Samples(seconds));
    return sound;
}

}  // namespace

float Sound::Peak() const {
    float peak = 0;
    // In this order of arguments `std::max` passes over NaN, which therefore survives to be caught
    // by `Encode`.
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Add(const Sound& layer, float at, float gain) {
    // Adding a sound to itself needs a copy, since the resize below would also lengthen the layer
    // and the loop would read samples it had already mixed.
    if (&layer == this) return Add(Sound{layer}, at, gain);
    const std::size_t first = Samples(at);
    samples.resize(std::max(samples.size(), first + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) samples[first + i] += layer.samples[i] * gain;
    return *this;
}

Sound operator+(Sound a, const Sound& b) {
    a.Add(b);
    return a;
}

Sound operator*(Sound sound, float gain) {
    for (float& sample : sound.samples) sample *= gain;
    return sound;
}

Sound Sound::Shaped(const Curve& level) const {
    Sound shaped = *this;
    for (std::size_t i = 0; i < samples.size(); ++i) shaped.samples[i] *= level(float(i) / kSampleRate);
    return shaped;
}

Sound Sound::LowPass(const Curve& cutoff, float resonance) const {
    return Filter(*this, Pass::Low, cutoff, resonance);
}

Sound Sound::HighPass(const Curve& cutoff, float resonance) const {
    return Filter(*this, Pass::High, cutoff, resonance);
}

Sound Sound::BandPass(const Curve& centre, float sharpness) const {
    return Filter(*this, Pass::Band, centre, sharpness);
}

Sound Sound::Driven(float amount) const {
    // Normalizing first makes `amount` mean the same for quiet and loud sounds.
    Sound driven = Normalized();
    // Dividing by the curve's value at full level keeps the peak at 1, while quieter parts rise:
    // with an amount of 2, 0.5 becomes 0.79. An amount of 0 would divide 0 by 0.
    for (float& sample : driven.samples) sample = std::tanh(sample * amount) / std::tanh(amount);
    return driven;
}

Sound Sound::Echo(float delay, float feedback) const {
    // Below 1 the echoes die away, and the bounds keep the logarithm below finite and not zero.
    feedback = std::clamp(feedback, 0.01f, 0.95f);
    // The padding lasts until the echoes have fallen to a thousandth: at a feedback of 0.35 that
    // takes about 6.6 delays.
    const Sound dry = Padded(*this, delay * std::log(0.001f) / std::log(feedback));
    return dry + Repeats(dry, Samples(delay), feedback);
}

Sound Sound::Reverb(float wet, float seconds) const {
    const Sound dry = Padded(*this, seconds);
    // Bass is kept out of the room, where it would only boom. The delays share no factor, so none stands out.
    const Sound sent = dry.HighPass(220);
    // Parallel echoes build the room. Each feedback is chosen so that its line falls to a
    // thousandth after `seconds`: for 0.6 seconds, the delay of 557 gets about 0.75 and that of
    // 823 about 0.65. The diffusers then run one after another on the sum.
    Sound room;
    for (const std::size_t delay : {557, 593, 641, 677, 709, 751, 787, 823})
        room.Add(Repeats(sent, delay, std::pow(0.001f, float(delay) / kSampleRate / seconds)), 0, 0.3f);
    for (const std::size_t delay : {277, 223, 167, 113}) Diffuse(room, delay);
    return dry + room * wet;
}

Sound Sound::Pitched(float speed) const {
    Sound pitched;
    // Stops where no next sample is left to blend with. A speed of 2 reads samples 0, 2, 4 and
    // gives half the length, an octave up; the floor of 0.01 makes sure the loop moves on.
    for (double place = 0; place + 1 < double(samples.size()); place += std::max(speed, 0.01f)) {
        const auto i = static_cast<std::size_t>(place);
        pitched.samples.push_back(Lerp(samples[i], samples[i + 1], float(place - double(i))));
    }
    return pitched;
}

Sound Sound::Reversed() const {
    return {std::vector<float>(samples.rbegin(), samples.rend())};
}

Sound Sound::Normalized(float peak) const {
    const float present = Peak();
    return present > 0 ? *this * (peak / present) : *this;
}

Sound Sound::Looped(float seconds) const {
    // At least one sample, so that the remainder below is defined.
    Sound loop{std::vector<float>(std::max<std::size_t>(Samples(seconds), 1))};
    // In a loop of 4 samples, sample 5 is added onto sample 1. A sound shorter than the loop
    // leaves silence at its end.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

}  // namespace brawn::art
