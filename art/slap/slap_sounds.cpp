// Palms, and the crowd that enjoys them.

#include "art/kit/recipe.h"
#include "art/kit/synth_music.h"
#include "art/kit/synth_voice.h"

namespace brawn::art {
namespace {

/// The crack of skin, a cheek that wobbles like a spring, and its owner's opinion.
std::string Slap(float sting, Vowel from, Vowel to, int seed) {
    // `sting` sets the pitch of the crack here and of the wobbling cheek below, so a sharper slap
    // is higher in both.
    const Sound crack = Noise(0.14f, seed).BandPass(sting, 0.8f).Shaped(Decay(0.12f, 0.0004f));
    const Sound thump = Tone(Shape::Sine, Sweep(330, 90, 0.06f), 0.16f).Shaped(Decay(0.16f));
    // For a sting of 2300 the pitch climbs from about 192 to 329.
    const Sound wobble = Tone(Shape::Triangle, Wobble(Sweep(sting / 12, sting / 7, 0.4f), 19, 0.25f), 0.45f)
                             .Shaped(Decay(0.45f));
    // The wobble joins after the drive, so the distortion roughens the blow but not the cheek.
    Sound slap = (crack * 3 + thump * 0.7f + Clap() * 0.5f).Driven(3.5f).Add(wobble, 0.05f, 0.3f);
    const Sound yelp =
        Voice({.seconds = 0.4f, .pitch = Sweep(330, 170, 0.4f), .from = from, .to = to, .growl = 0.3f});
    return EffectWav(slap.Add(yelp, 0.14f, 0.35f).Reverb(0.18f, 0.4f), 0.95f);
}

Sound Cheering(Vowel vowel, float seconds, int seed) {
    // Voices and claps are levelled separately, which keeps their balance the same whatever the
    // vowel or seed. The applause runs 0.2 s longer than the voices.
    return Crowd(seconds, vowel, Sweep(1, 1.3f, 0.5f), seed).Normalized() +
           Applause(seconds + 0.2f, seed).Normalized(0.6f);
}

/// Follows a loser into the sky and back.
Sound SlideWhistle() {
    // The last point of the pitch curve falls at 1.15 s, the length of the tone, so a change to
    // one needs the other.
    return Tone(Shape::Sine, Wobble({{0, 600}, {0.55f, 1900}, {1.15f, 500}}, 9, 0.02f), 1.15f)
        .Shaped(Held(1.05f));
}

std::string Win() {
    // Ten steps of 0.1 s, brought in at 1.2 s, just after the whistle has ended at 1.15 s.
    const Sound fanfare = Phrase(Brass, "A4 C5 D5+A4 . D5+A4 D4+F#4+A4+F#5 - - - -", 0.1f).Normalized(0.8f);
    return EffectWav(
        (SlideWhistle() * 0.35f).Add(Cheering(Vowel::Eh, 1.9f, 5), 0.3f, 0.6f).Add(fanfare, 1.2f), 0.7f);
}

std::string Lose() {
    // Falls by semitones, and the two dashes stretch the last note. It enters at 1.2 s like the
    // fanfare of Win.
    const Sound trombone = Phrase(Brass, "F3 E3 Eb3 D3 - -", 0.24f).LowPass(Wobble(1100, 4.2f, 0.5f), 2);
    // The pitch sinks from 1.15 to 0.75, where that of Cheering rises.
    const Sound groan = Crowd(1.3f, Vowel::Oh, Sweep(1.15f, 0.75f, 1.2f), 7).Normalized(0.55f);
    return EffectWav((SlideWhistle() * 0.35f).Add(groan, 0.2f).Add(trombone.Normalized(0.8f), 1.2f), 0.65f);
}

const Recipe kSounds[]{
    {"sounds/slap/slap_1.wav", [] { return Slap(2300, Vowel::Ah, Vowel::Oo, 31); }},
    {"sounds/slap/slap_2.wav", [] { return Slap(1700, Vowel::Oh, Vowel::Ee, 32); }},
    {"sounds/slap/slap_3.wav", [] { return Slap(3000, Vowel::Uh, Vowel::Oo, 33); }},
    {"sounds/slap/cheer_1.wav", [] { return EffectWav(Cheering(Vowel::Eh, 1.4f, 1), 0.5f); }},
    {"sounds/slap/cheer_2.wav", [] { return EffectWav(Cheering(Vowel::Oo, 1.4f, 2), 0.5f); }},
    {"sounds/slap/win.wav", Win},
    {"sounds/slap/lose.wav", Lose}};

}  // namespace
}  // namespace brawn::art
