/*
 * Turns game moments into named analytics events. Enum values are translated to strings through
 * the tables below, many events are echoed to the log when the debug option is on, and those that
 * are sent go through one of the two LogEvent overloads, which call the provider under Guarded.
 * Nothing here asks the hub whether sending is allowed, so a caller that depends on that must
 * check first. The only state kept is a saved flag per identifier in SetCompaignParameter.
 */
#include "services/analytics/game_analytics_manager.h"

#include "engine/prefs/prefs.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/analytics/guarded.h"

namespace brawn::GameAnalyticsManager {
namespace {

// In the order of their enums.
constexpr const char* kLockStates[] = {"Unlocked_Money",        "Unlock_Ads",
                                       "Trial_PlayerSelection", "Trial_AfterSummary",
                                       "Unlocked_AfterSummary", "Unlocked_AfterCutScene",
                                       "Unlocked_InShop"};
constexpr const char* kUnlockMethods[] = {"Coins", "Rewarded"};
constexpr const char* kWheelStates[] = {"Spin_Normal", "Spin_Coins", "Spin_WatchAd"};
constexpr const char* kChallengeStates[] = {"Chalange_Started", "Chalange_Success", "Chalange_Failed"};
constexpr const char* kMultiplayerStates[] = {"Multiplayer_Clicked", "Multiplayer_Started",
                                              "Multiplayer_Ended",   "Multiplayer_Rematch",
                                              "Multiplayer_Won",     "Multiplayer_Lost"};
constexpr const char* kDailyClaims[] = {"DailyReward_Normal", "DailyReward_Rewarded"};

template <class Enum>
std::string Named(const char* const* names, Enum value) {
    // There is no range check, so a table needs one string per enum value at the same position:
    // Multiplayer_Won is 4 and picks the fifth string. A value added to the enum alone would read
    // past the table or shift the names after it.
    return names[static_cast<int>(value)];
}

void ShowDebug(const std::string& message) {
    if (Vexa::config.debugOptions.analyticsDebug) Log::Info("Analytics: {}", message);
}

}  // namespace

void LogEvent(const std::string& name) {
    Guarded([&] { Platform::GetAnalytics().LogEvent(name); });
}

void LogEvent(const std::string& name, const std::string& key, const std::string& value) {
    Guarded([&] { Platform::GetAnalytics().LogEvent(name, {{key, value}}); });
}

void PlayerAnalytics(const std::string& playerID, LockState lockState) {
    const std::string state = Named(kLockStates, lockState);
    ShowDebug(state + "_" + playerID);
    // The state is the parameter's key and the player its value: player "7" with
    // Trial_AfterSummary sends "Player" with Trial_AfterSummary = 7.
    LogEvent("Player", state, playerID);
}

void LogUnlockedProps(const std::string& propID, const std::string& unlockMethod) {
    LogEvent("Props", unlockMethod, propID);
}

void SpinningWheelAnalytics(SpinningWheelStates states) {
    const std::string state = Named(kWheelStates, states);
    ShowDebug(state);
    LogEvent("SpinningWheel", "SpinningData", state);
}

void ChalangesAnalytics(int levelNo, ChallangesStates chalangeState) {
    const std::string state = Named(kChallengeStates, chalangeState);
    ShowDebug(fmt::format("{}_{}", state, levelNo));
    LogEvent("Chalanges", state, std::to_string(levelNo));
}

void MultiplayerAnalytics(MultiplayerStates state) {
    const std::string name = Named(kMultiplayerStates, state);
    ShowDebug(name + " Multiplayer");
    LogEvent(name);
}

void AttributeUpdate(const std::string& attribute, UnlockMethod unlockMethod) {
    const std::string method = Named(kUnlockMethods, unlockMethod);
    ShowDebug(attribute + " Unlocked with " + method);
    LogEvent("AttributeUpdate", "AttributUpdate_" + method, attribute);
}

void SummaryMenuConversion(const std::string& attribute) {
    ShowDebug(attribute);
    LogEvent("SummaryMenuConversion", "Conversion", attribute);
}

void LogRewardedEvent(const std::string& eventName) {
    LogEvent(eventName);
}

void SetCompaignParameter(const std::string& identifier, const std::string& eventName) {
    const std::string key = "CompaignParameter" + identifier;
    if (Prefs::GetInt(key) != 0) return;
    ShowDebug(eventName);
    // The flag is saved before the event is sent, so an event the provider fails to take is not
    // sent again. It depends on the identifier alone: a second event name under the same one is
    // dropped.
    Prefs::SetInt(key, 1);
    LogEvent(eventName);
}

void LogLeagueChange(const std::string& leagueName, int version) {
    // League "Gold" at version 2 becomes "UnlockedGold_v2", so each league and version is an event
    // name of its own.
    LogEvent(fmt::format("Unlocked{}_v{}", leagueName, version));
}

void Player_Level_Ratio(int levelNo, const std::string& playerID) {
    ShowDebug(fmt::format("{} played {}", playerID, levelNo));
    LogEvent("PlayerToLevelRatio", playerID, std::to_string(levelNo));
}

void DailyRewardAnalytics(DailyRewardClaim claim) {
    Log::Info("DailyReward{}", Named(kDailyClaims, claim));
}

}  // namespace brawn::GameAnalyticsManager
