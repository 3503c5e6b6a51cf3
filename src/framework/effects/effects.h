#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"

/// The stock particle effects, sized for a character 7.5 units tall; scale the object for another size. Each
/// is one object with one `ParticleSystem`, which plays whenever the object is shown.
namespace brawn::effects {

// Once

/// Where a blow lands.
Template HitSpark();
/// On the ground: a landing, a stamp, something popping into the world.
Template DustPuff();
/// Shot up from the ground, to flutter down for three seconds.
Template Confetti();
Template CoinBurst();
/// From the head.
Template Sweat();

// Until stopped or hidden

/// Between the feet: power rising round the body.
Template Aura();
/// Round something precious.
Template Sparkle();
/// Just above the head.
Template StunStars();
Template Hearts();
/// The size of a burning fist; it trails as it moves.
Template Fire();

/// Plays an effect of the first kind at a point of the world, and clears it away afterwards.
GameObject& PlayAt(const Template& effect, Vec3 position, float scale = 1);
/// Adds an effect that waits, hidden, for `SetActive(true)`.
GameObject& AddHidden(GameObject& parent, const Template& effect, Vec3 localPosition = Vec3{0});

}  // namespace brawn::effects
