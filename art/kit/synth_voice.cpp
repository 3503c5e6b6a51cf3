/*
 * Builds voices by filtering: a saw tone with a wandering pitch is mixed with noise, then sent
 * through three resonances that glide from one vowel to the next. `Crowd` lays many such voices
 * over a bed of noise, drawing a pitch, size, start and length for each, while `Applause` scatters
 * short filtered bursts. Variation comes from the caller's seed, and each result is normalised
 * last, since mixing, driving and reverb all change the peak.
 */
#include "art/kit/synth_voice.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace brawn::art {
namespace {

/// The three resonances of a man's mouth, in the order of `Vowel`.
constexpr float kFormants[][3] = {{730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010},
                                  {570, 840, 2410},  {300, 870, 2240},  {640, 1190, 2390}};
constexpr float kFormantLevels[] = {1, 0.8f, 0.5f};
constexpr float kFormantSharpness[] = {6, 9, 12};

}  // namespace

Sound Voice(const Syllable& syllable) {
    const float seconds = syllable.seconds;
    // No throat holds a pitch exactly; one that does sounds like an organ.
    const Sound jitter = Noise(seconds + 0.01f, syllable.seed + 1).LowPass(45).Normalized();
    const Curve pitch([&](float time) {
        // The index is not clamped: the extra 0.01 s of jitter keeps it inside the buffer for
        // times up to the end of the syllable.
        const float stray = jitter.samples[std::size_t(time * kSampleRate)];
        return syllable.pitch(time) * (1 + stray * (0.025f + 0.12f * syllable.growl));
    });
    const Sound cords = Tone(Shape::Saw, pitch, seconds).Shaped(Wobble(1, 43, 0.7f * syllable.growl));
    const Sound air = cords * (1 - syllable.breath) + Noise(seconds, syllable.seed) * syllable.breath;

    Sound mouth = air.LowPass(260) * 0.25f;
    for (int i = 0; i < 3; ++i) {
        // A bigger throat lowers the resonances: at size 0.85 the first one of `Ah` goes from 730
        // up to about 859. The glide takes 70% of the syllable.
        const Curve formant = Sweep(kFormants[int(syllable.from)][i] / syllable.size,
                                    kFormants[int(syllable.to)][i] / syllable.size, seconds * 0.7f);
        mouth.Add(air.BandPass(formant, kFormantSharpness[i]), 0, kFormantLevels[i]);
    }
    // Driving comes before the envelope, so that the growl stays as rough while the voice fades.
    return mouth.Driven(1 + 2.5f * syllable.growl)
        .Shaped(Held(seconds * 0.55f, seconds * 0.08f, 0.75f, seconds * 0.45f))
        .Normalized();
}

Sound Crowd(float seconds, Vowel vowel, const Curve& tune, int seed) {
    constexpr int kPeople = 28;
    RandomStream random(seed);
    Sound crowd = Noise(seconds, seed).BandPass(1100).Shaped(Held(seconds / 2, seconds / 6, 1, seconds / 2));
    for (int person = 0; person < kPeople; ++person) {
        const bool woman = person % 2;
        // A voice lasts at most `seconds - start`, so a late one still ends with the crowd. Adding
        // `start` to the time given to `tune` keeps everybody on the same point of the tune.
        const float start = seconds * random.Range(0.0f, 0.2f);
        const float pitch = woman ? random.Range(270.0f, 420.0f) : random.Range(140.0f, 250.0f);
        const Sound call = Voice({
            .seconds = (seconds - start) * random.Range(0.6f, 1.0f),
            .pitch = Wobble(Curve([=](float time) { return pitch * tune(start + time); }),
                            random.Range(0.4f, 1.5f), 0.06f),
            .from = vowel,
            .to = vowel,
            .breath = 0.35f,
            .size = random.Range(0.92f, 1.08f) * (woman ? 0.85f : 1),
            .seed = random.Range(0, 1 << 20),
        });
        crowd.Add(call, start, random.Range(0.3f, 0.7f));
    }
    return crowd.Reverb(0.6f, 0.9f).Normalized();
}

Sound Applause(float seconds, int seed) {
    constexpr float kClapsPerSecond = 70;
    RandomStream random(seed);
    Sound claps;
    // Two seconds give 140 claps. Each has its own noise seed, so no two are copies.
    for (int i = 0; i < int(seconds * kClapsPerSecond); ++i) {
        const float pitch = random.Range(900.0f, 2600.0f);
        const float at = seconds * random.Value();
        claps.Add(Noise(0.04f, seed + i).BandPass(pitch, 2).Shaped(Decay(0.04f, 0.0005f)), at,
                  random.Range(0.3f, 1.0f));
    }
    return claps.Shaped(Held(seconds / 2, seconds / 10, 1, seconds * 0.6f)).Reverb(0.35f, 0.7f).Normalized();
}

}  // namespace brawn::art
