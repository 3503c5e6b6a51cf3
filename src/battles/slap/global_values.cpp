#include "battles/slap/global_values.h"

#include "engine/prefs/prefs.h"
#include "framework/profile/game_constants.h"

namespace brawn {

namespace {

/// Every fourth level is an easy one, or in the stand-alone scene a bonus level.
bool IsBreather(int level) {
    return level % 4 == 0;
}

// Far beyond any level that a player reaches, and small enough that every sum made of it fits.
constexpr int kLastLevel = 1'000'000;

int StoredLevel() {
    return GameConstants::GetIndex("Level", 1, kLastLevel);
}

}  // namespace

int GlobalValues::GetEnemyHealth() {
    const int level = StoredLevel();
    return level * 25 + (IsBreather(level) ? 15 : 77);
}

int GlobalValues::StoredHealth() {
    return Prefs::GetInt("Health", 100);
}

int GlobalValues::StoredMaxPower() {
    return Prefs::GetInt("MaxPower", 35);
}

void GlobalValues::SetPower(int power) {
    Power = power;
    PowerPercentage = static_cast<float>(power) / static_cast<float>(MaxPower);
}

void GlobalValues::Awake() {
    current = *this;
    OneSlap = isSuperSlap = false;
    Level = StoredLevel();
    isBonus = IsBreather(Level);
    if (isBonus) TurnLeft = kBonusSlaps;
    for (const char* key : {"Retry", "RetryScene"}) {
        if (!Prefs::HasKey(key)) Prefs::SetString(key, "Null");
    }
    EnemyHealth = GetEnemyHealth();
    PlayerHealth = StoredHealth();
    Coins = GameConstants::GetIntPref(integerPref::Coins);
    MinPower = Prefs::GetInt("MinPower", 17);
    MaxPower = StoredMaxPower();
    Sound = Prefs::GetInt("Sound");
}

}  // namespace brawn
