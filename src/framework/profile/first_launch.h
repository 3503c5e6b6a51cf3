#pragma once

#include "framework/profile/game_constants.h"

namespace brawn {

/// How far the player has been guided: 0 at first, 1 from the first squats, 2 once left to themselves.
inline constexpr const char* kTutorialPlayedKey = "Turtorialplayed";
/// 1 once the slap zone is open.
inline constexpr const char* kSlapActivatedKey = "Slap_Activated";

/// True while a new player's first town is built, when most of it stays away. The home screen ends it, so ask
/// in `Awake`.
inline bool IsFirstLaunch() {
    return GameConstants::GetPref(kTutorialPlayedKey) <= 0 &&
           GameConstants::GetIntPref(integerPref::GamePlayed) == 0;
}

}  // namespace brawn
