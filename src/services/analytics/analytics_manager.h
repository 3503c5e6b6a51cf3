#pragma once

#include <string_view>

#include "services/generic_singleton_class.h"

namespace brawn {

/// Moments that a publisher may want reported, for callers to bind to. None of them sends anything; what the
/// game does send is in `GameAnalyticsManager`.
class AnalyticsManager final : public GenericSingletonClass<AnalyticsManager> {
public:
    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    void HouseAdsNameEvent(std::string_view /*name*/) {}
    void HouseAds_SpecificGameEvent_Click(std::string_view /*name*/, std::string_view /*input*/) {}
    void otherads(std::string_view /*adcompany*/) {}
    void adsServed(std::string_view /*type*/) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool /*check*/) {}
    void characterUnlock(int /*characterId*/) {}
    void characterDeath(int /*levelId*/, int /*characterId*/) {}
    void miniEvents(std::string_view /*events*/, std::string_view /*status*/) {}
    void userTimeSpent() {}
    void rewarded_watch(std::string_view /*gamestate*/, int /*playerID*/, int /*levelno*/) {}
    void LevelStatus(std::string_view /*levelstate*/, int /*levelNumber*/) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(std::string_view /*loc*/) {}
    void InHouseLoadStatus(std::string_view /*loc*/) {}
    void languageSelect(std::string_view /*lang*/) {}
    void AutoFire(std::string_view /*itemName*/, std::string_view /*status*/) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void crossPromotionAnalysis(std::string_view /*status*/) {}
};

}  // namespace brawn
