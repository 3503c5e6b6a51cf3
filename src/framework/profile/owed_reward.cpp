/*
 * Keeps one pending reward under one stored key: `Owe` writes it, `Pay` clears it and adds the
 * coins it is passed, and `PayLeftOver` settles what an earlier run left.
 */
#include "framework/profile/owed_reward.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "framework/profile/game_constants.h"

namespace brawn::OwedReward {
namespace {

constexpr const char* kOwedKey = "UnclaimedReward";

}  // namespace

void Owe(int coins) {
    // Zero removes the key instead of storing 0, so `HasInt` finds nothing to pay at the next
    // start.
    if (coins == 0) return Prefs::DeleteKey(kOwedKey);
    Prefs::SetInt(kOwedKey, coins);
}

void Pay(int coins) {
    Prefs::DeleteKey(kOwedKey);
    GameConstants::UpdateCoins(coins);
}

void PayLeftOver() {
    if (!Prefs::HasInt(kOwedKey)) return;
    const int owed = Prefs::GetInt(kOwedKey);
    if (owed < 0) {
        Log::Warning("The stored {} is {}, which no reward comes to; it is dropped", kOwedKey, owed);
        return Prefs::DeleteKey(kOwedKey);
    }
    Log::Warning("The game stopped before the {} coins that were won could be claimed; they are given now",
                 owed);
    Pay(owed);
}

}  // namespace brawn::OwedReward
