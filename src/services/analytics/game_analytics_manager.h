#pragma once

#include <string>

namespace brawn {

// The names of these values are sent as they are spelled, and the dashboards know them so.

enum class LockState {
    Unlocked_Money,
    Unlock_Ads,
    Trial_PlayerSelection,
    Trial_AfterSummary,
    Unlocked_AfterSummary,
    Unlocked_AfterCutScene,
    Unlocked_InShop,
};
enum class UnlockMethod { Coins, Rewarded };
enum class SpinningWheelStates { Spin_Normal, Spin_Coins, Spin_WatchAd };
enum class ChallangesStates { Chalange_Started, Chalange_Success, Chalange_Failed };
enum class MultiplayerStates {
    Multiplayer_Clicked,
    Multiplayer_Started,
    Multiplayer_Ended,
    Multiplayer_Rematch,
    Multiplayer_Won,
    Multiplayer_Lost,
};
enum class LevelStates { Started, Ended_Success, Ended_Failed };
enum class DailyRewardClaim { DailyReward_Normal, DailyReward_Rewarded };

/// The game's own analytics events. Each goes straight to the provider, with or without the analytics hub.
namespace GameAnalyticsManager {

/// For an event that a feature names itself. A provider's failure is logged, never thrown.
void LogEvent(const std::string& name);
void LogEvent(const std::string& name, const std::string& key, const std::string& value);

void PlayerAnalytics(const std::string& playerID, LockState lockState);
/// `unlockMethod` is "Coins" or "Ads".
void LogUnlockedProps(const std::string& propID, const std::string& unlockMethod);
void SpinningWheelAnalytics(SpinningWheelStates states);
void ChalangesAnalytics(int levelNo, ChallangesStates chalangeState);
void MultiplayerAnalytics(MultiplayerStates state);
/// An upgrade of "Income", "Damage", "Sumo_Power" and so on.
void AttributeUpdate(const std::string& attribute, UnlockMethod unlockMethod);
/// A step of the after-battle funnel: "SummaryShow", "Claim" or "Claim_Rewarded".
void SummaryMenuConversion(const std::string& attribute);
void LogRewardedEvent(const std::string& eventName);
/// Once per install for each identifier.
void SetCompaignParameter(const std::string& identifier, const std::string& eventName);
void LogLeagueChange(const std::string& leagueName, int version);
void Player_Level_Ratio(int levelNo, const std::string& playerID);
/// Only goes to the log.
void DailyRewardAnalytics(DailyRewardClaim claim);

// These mark the moments of a level but send nothing: each battle mode names its own level events.

inline void LevelStats(int /*levelNo*/, LevelStates) {}
inline void LevelsAnalytics(int /*levelNo*/, LevelStates, const std::string& /*leagueLevel*/) {}
inline void LogLevelStarted(const std::string& /*fightMode*/, int /*currentLevel*/) {}
inline void LogLevelSuccess(const std::string& /*fightMode*/, int /*currentLevel*/) {}
inline void LogLevelFailed(const std::string& /*fightMode*/, int /*currentLevel*/) {}

}  // namespace GameAnalyticsManager
}  // namespace brawn
