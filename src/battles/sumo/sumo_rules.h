#pragma once

#include <algorithm>

/// What the sumo upgrades come to in the ring.
namespace brawn::sumo {

/// A new player's stored health, and what each HEALTH upgrade adds to it.
inline constexpr int kStartingHealth = 1;
inline constexpr int kHealthPerUpgrade = 10;
/// Health is footing: the share of the boss's shove that still moves the player. Against the starting push of
/// 120, which each POWER upgrade raises by 5, a HEALTH upgrade is worth just as much as a POWER one.
inline constexpr float kFirmness = 240;

constexpr float Footing(int health) {
    return kFirmness / (kFirmness + static_cast<float>(std::max(health, kStartingHealth) - kStartingHealth));
}

}  // namespace brawn::sumo
