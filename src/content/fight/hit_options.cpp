/*
 * Builds the table of fight effects: a spark, a sound and a shake for each kind of blow, and plain
 * sounds for the counter, the jump and the fall.
 */
#include "content/fight/hit_options.h"

#include "framework/effects/effects.h"

namespace brawn {

HitOptions FightHitOptions() {
    // Vibration is not set here, so it keeps its default until the lines below switch it on for
    // some blows.
    const auto blow = [](const char* sound, float sparkScale, float shake) {
        return HitTypeOptions{.hitParticle = effects::HitSpark(),
                              .particleScale = sparkScale,
                              .hitSound = AudioClip{sound},
                              .shakeDensity = shake};
    };
    // Spark and shake grow with the blow, from 0.55 and 0.1 for a weak hit to 1.4 and 0.6 for a
    // crushing one. A block is the faintest, at 0.3 and 0.05.
    HitOptions options{.weakHit = blow("sounds/hit_weak.wav", 0.55f, 0.1f),
                       .mediumHit = blow("sounds/hit_medium.wav", 0.7f, 0.18f),
                       .heavyHit = blow("sounds/hit_heavy.wav", 0.9f, 0.3f),
                       .crushingHit = blow("sounds/hit_crushing.wav", 1.4f, 0.6f),
                       .block = blow("sounds/block.wav", 0.3f, 0.05f),
                       .parry = blow("sounds/parry.wav", 0.6f, 0.2f),
                       .counterHitSound = AudioClip{"sounds/counter_crack.wav"},
                       .jumpSound = AudioClip{"sounds/swing_light.wav"},
                       .fallSound = AudioClip{"sounds/fall.wav"}};
    options.mediumHit.vibratePop = options.heavyHit.vibratePop = true;
    options.crushingHit.vibrate = true;
    // A blow that was turned away is felt as a refusal.
    options.block.vibrateNope = true;
    return options;
}

}  // namespace brawn
