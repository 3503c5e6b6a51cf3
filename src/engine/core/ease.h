/*
 * Computes easing curves from a progress of 0 to 1. Many of the Out and InOut forms are made from
 * their In form by calling `Eased` again, so a change to an In curve changes them too. The Back
 * and Elastic curves leave the range 0 to 1 on the way, which callers must allow for.
 */
#pragma once

// Shared by tweens, property clips and the art programs' key poses.

#include <cmath>

#include "engine/core/math.h"

namespace brawn {

enum class Ease {
    Linear,
    /// Holds the first value until the very end.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    InOutExpo,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// How far along the eased movement is at `t`, which is clamped to 0..1. Exactly 0 and 1 at the ends.
inline float Eased(Ease ease, float t) {
    // Makes the ends exact where a formula is not: `OutExpo` would give 0.999 at 1, and `Step`
    // would never leave 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    // Runs the In curve backwards and upside down: `OutQuad` at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    // Two half-size copies that meet at 0.5: `InOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
    const auto inOut = [t](Ease in) {
        return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
    };
    // A parabola with its lowest point, `floor`, at `middle`. 7.5625 is (11 / 4) squared, so the
    // first arc reaches 1 at 4/11, where the next begins.
    const auto bounce = [t](float middle, float floor) {
        return 7.5625f * (t - middle) * (t - middle) + floor;
    };
    // Makes `InBack` dip about a tenth below 0.
    constexpr float kOvershoot = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return out(Ease::InQuad);
        case Ease::InOutQuad: return inOut(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return out(Ease::InCubic);
        case Ease::InOutCubic: return inOut(Ease::InCubic);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return out(Ease::InSine);
        case Ease::InOutSine: return inOut(Ease::InSine);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 11) : 1 - std::exp2(9 - 20 * t);
        case Ease::OutCirc: return std::sqrt(t * (2 - t));
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return out(Ease::InBack);
        case Ease::InOutBack: return inOut(Ease::InBack);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
        case Ease::OutBounce:
            if (t < 4 / 11.0f) return bounce(0, 0);
            if (t < 8 / 11.0f) return bounce(6 / 11.0f, 0.75f);
            return t < 10 / 11.0f ? bounce(9 / 11.0f, 0.9375f) : bounce(21 / 22.0f, 0.984375f);
    }
    return t;
}

}  // namespace brawn
