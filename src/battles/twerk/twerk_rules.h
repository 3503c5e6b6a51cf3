#pragma once

/// The numbers of the twerk duel, as the profile stands.
namespace brawn::twerk {

inline constexpr const char* kHealthKey = "TwerkHealth";
inline constexpr const char* kHealthLevelKey = "TwerkHealthLevel";
inline constexpr const char* kPowerLevelKey = "TwerkPowerLevel";

int Level();
int PlayerHealth();
int HealthLevel();
int PowerLevel();

/// Every fourth level is a breather.
int GetEnemyHealth();
/// With the needle at either end, and in the centre.
int GetMinPower();
int GetMaxPower();
/// A fresh roll each time.
int RollCounterHit();
/// Swings a second, on top of the needle's own.
float NeedleSpeedUp();
/// Coins for the upgrade that follows this level.
int PriceAt(int upgradeLevel);

void StoreHealthUpgrade();
void StorePowerUpgrade();
/// Moves on a level. False, with nothing changed, if this one has been won before.
bool StoreFirstWin();

}  // namespace brawn::twerk
