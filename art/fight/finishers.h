#pragma once

// A finisher is two clips that play in step, face to face. Each is written in its own fighter's space, the
// victim's first so that the attacker can aim at it. All travel is on the hips, and mostly upward, because
// the screen is narrow.

#include "art/fight/fight_poses.h"

namespace brawn::art {

struct Finisher {
    Timeline attacker{Stance()};
    Timeline victim{Dazed()};

    /// Where a point of the victim's upper body, given as if it stood upright, is in the attacker's space.
    Vec3 OnVictim(float frame, Vec3 point) const;
};

// Where a fist's grip is when it lands.
inline constexpr Vec3 kFace{0, 1.6f, 0.2f};
inline constexpr Vec3 kCrown{0, 1.95f, 0.04f};
inline constexpr Vec3 kBelly{0, 1.06f, 0.25f};

Finisher Flurry();
Finisher Tornado();
Finisher Hammer();
Finisher Slam();
Finisher FlyingKick();

}  // namespace brawn::art
