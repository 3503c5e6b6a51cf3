/*
 * Holds the switches that decide which ads and menus may appear. Some are flags made by PerRun,
 * others are integers kept in Prefs under the keys below. ForgetDeviceTier puts the tier's flags
 * back to their defaults, while the stored switches change through methods such as userHasRatedApp
 * and AllowAppOpenAds.
 */
#include "services/ads/ad_constants.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/prefs/prefs.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

constexpr const char* kAdsKey = "ADS_KEY";
constexpr const char* kRateKey = "RATE_KEY";
constexpr const char* kSessionKey = "GameSession";
constexpr const char* kCrossPromotionKey = "CP_Menu";
constexpr const char* kAppOpenKey = "AppOpenCheck_";
/// Seconds between interstitials until a tier or the remote configuration says otherwise.
constexpr int kUntieredDelay = 10;

// A key that was never stored reads as 1, so a switch is on until something turns it off. Only
// exactly 1 counts as on.
bool IsSwitchedOn(const char* key) {
    return Prefs::GetInt(key, 1) == 1;
}

}  // namespace

// These members are references, so an assignment writes through to the value behind them, and
// taking the address of one gives that value's address, which ForgetDeviceTier relies on.
bool& AdConstants::showBannerAd = PerRun<bool>(true);
bool& AdConstants::showRewardedAd = PerRun<bool>(true);
bool& AdConstants::showAdaptiveBannerAd = PerRun<bool>(true);
bool& AdConstants::showNativeBannerAd = PerRun<bool>(true);
bool& AdConstants::showStaticAd = PerRun<bool>(true);
bool& AdConstants::showInterstitialAd = PerRun<bool>(true);
bool& AdConstants::showRewardedInterstitialAd = PerRun<bool>(true);
bool& AdConstants::showApplovinAppOpen = PerRun<bool>(true);
bool& AdConstants::showAdmobAppOpen = PerRun<bool>(true);
bool& AdConstants::canShowAOA = PerRun<bool>(true);
bool& AdConstants::isLowEndDevice = PerRun<bool>(false);
bool& AdConstants::limitAds = PerRun<bool>(false);
bool& AdConstants::sawRewarded = PerRun<bool>(false);
bool& AdConstants::resumeFromAds = PerRun<bool>(false);
bool& AdConstants::isAdmobSDKInitilized = PerRun<bool>(false);
int& AdConstants::adDelay = PerRun<int>(kUntieredDelay);

// Leaves canShowAOA, sawRewarded, resumeFromAds and isAdmobSDKInitilized as they are. A new flag
// that depends on the tier must be added here too, or it keeps its old value.
void AdConstants::ForgetDeviceTier() {
    for (bool* shown :
         {&showBannerAd, &showRewardedAd, &showAdaptiveBannerAd, &showNativeBannerAd, &showStaticAd,
          &showInterstitialAd, &showRewardedInterstitialAd, &showApplovinAppOpen, &showAdmobAppOpen})
        *shown = true;
    isLowEndDevice = limitAds = false;
    adDelay = kUntieredDelay;
}

bool AdConstants::shouldDisplayAds() {
    return IsSwitchedOn(kAdsKey);
}

bool AdConstants::shouldDisplayRateMenu() {
    return IsSwitchedOn(kRateKey);
}

// The stored 0 makes shouldDisplayRateMenu false from now on.
void AdConstants::userHasRatedApp() {
    Prefs::SetInt(kRateKey, 0);
    Ads::HideBanner();
}

bool AdConstants::shouldDisplayCPMenu() {
    return IsSwitchedOn(kCrossPromotionKey);
}

void AdConstants::CountGameSession() {
    // The count stops at INT_MAX, because adding one more would overflow a signed int, which is
    // undefined.
    if (const int session = getGameSession(); session < INT_MAX) Prefs::SetInt(kSessionKey, session + 1);
}

int AdConstants::getGameSession() {
    return Prefs::GetInt(kSessionKey);
}

bool AdConstants::CanShowFirstAppOpen() {
    // True at every multiple: with firstAppOpenSession at 3, sessions 0, 3 and 6 pass. It must not
    // be 0, as the remainder would be undefined.
    return getGameSession() % firstAppOpenSession == 0;
}

void AdConstants::AllowAppOpenAds() {
    Prefs::SetInt(kAppOpenKey, 1);
}

bool AdConstants::AreAppOpenAdsAllowed() {
    // Accepts any value but 0, unlike IsSwitchedOn, which wants exactly 1.
    return Prefs::GetInt(kAppOpenKey) != 0;
}

bool AdConstants::isInternetReachable() {
    return Platform::GetDevice().IsOnline();
}

void AdConstants::DebugGreen(std::string_view message) {
    Log::Info("{}", Colorize(message, "green"));
}

std::string AdConstants::Colorize(std::string_view text, std::string_view color, bool bold) {
    // The bold tags nest inside the colour tags. The text is not escaped, so tags already in it
    // stay in the result.
    return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

}  // namespace brawn
