/*
 * Turns the saved profile into the duel's numbers and writes wins and upgrades back to it. Nothing
 * is cached here, so each call reads the stored values again. The level, the player's health and
 * both upgrade levels are read as at least 1.
 */
#include "battles/twerk/twerk_rules.h"

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/prefs/prefs.h"
#include "framework/profile/game_constants.h"

namespace brawn::twerk {
namespace {

constexpr int kHealthPerUpgrade = 10;
constexpr int kPricePerLevel = 100;

}  // namespace

int Level() {
    return std::max(GameConstants::GetStatLevel(integerPref::TwerkNumber), 1);
}

int PlayerHealth() {
    return std::max(Prefs::GetInt(kHealthKey, 100), 1);
}

int HealthLevel() {
    return std::max(Prefs::GetInt(kHealthLevelKey, 1), 1);
}

int PowerLevel() {
    return std::max(Prefs::GetInt(kPowerLevelKey, 1), 1);
}

// Level 3 gives 75 + 77 = 152, level 4 only 100 + 15 = 115, and level 5 climbs to 125 + 77 = 202.
int GetEnemyHealth() {
    return SaturatingTruncate(25.0 * Level() + (Level() % 4 == 0 ? 15 : 77));
}

int GetMinPower() {
    return SaturatingTruncate(Prefs::GetInt("TwerkMinPower", 17) + 0.5 * PowerLevel());
}

int GetMaxPower() {
    return SaturatingTruncate(Prefs::GetInt("TwerkMaxPower", 35) + 3.5 * PowerLevel());
}

int RollCounterHit() {
    return SaturatingTruncate(Random::Range(20, 31) + 3.5 * Level());
}

float NeedleSpeedUp() {
    return static_cast<float>(Level()) / 20;
}

int PriceAt(int upgradeLevel) {
    return SaturatingMultiply(upgradeLevel, kPricePerLevel);
}

void StoreHealthUpgrade() {
    Prefs::SetInt(kHealthKey, SaturatingAdd(PlayerHealth(), kHealthPerUpgrade));
    Prefs::SetInt(kHealthLevelKey, SaturatingAdd(HealthLevel(), 1));
}

void StorePowerUpgrade() {
    Prefs::SetInt(kPowerLevelKey, SaturatingAdd(PowerLevel(), 1));
}

bool StoreFirstWin() {
    // The marker is named for the level being won, so it has to be built and set before the level
    // goes up.
    const std::string marker = "TwerkMode" + std::to_string(Level());
    if (Prefs::GetInt(marker) != 0) return false;
    Prefs::SetInt(marker, 1);
    GameConstants::SetStatLevel(integerPref::TwerkNumber, SaturatingAdd(Level(), 1));
    return true;
}

}  // namespace brawn::twerk
