/*
 * Forwards feature requests to the AdController if there is one, and swaps the standard banner
 * with the collapsible one. The swaps share `GameConstants::showingCBanner`, which
 * AdController::ShowBanner also reads.
 */
#include "services/ads/ads.h"

#include <utility>

#include "framework/profile/game_constants.h"
#include "services/ads/ad_controller.h"
#include "services/ads/collapsible_banner.h"

namespace brawn::Ads {

void ShowInterstitial() {
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

bool IsInterstitialAvailable() {
    return AdController::instance && AdController::instance->IsInterstitialAdAvailable();
}

void ShowRewarded() {
    if (AdController::instance) return AdController::instance->ShowAd(AdController::AdType::REWARDED);
    // Without a controller the caller still hears that no video came, so it is not left waiting.
    AdController::noRewardedVideoMethod.Raise();
}

bool IsRewardedAvailable() {
    return AdController::instance && AdController::instance->IsRewardedAdAvailable();
}

void ShowBanner() {
    if (AdController::instance) AdController::instance->ShowBannerAd(AdController::BannerAdTypes::BANNER);
}

void HideBanner() {
    if (AdController::instance) AdController::instance->HideBannerAd(AdController::BannerAdTypes::BANNER);
}

void SwapToCollapsibleBanner() {
    // The flag is set even without a controller, and a repeated call stops here.
    if (std::exchange(GameConstants::showingCBanner, true) || !AdController::instance) return;
    AdmobCollapsibleBannerManager::Instance().ShowBannerAd();
    HideBanner();
}

void SwapToStandardBanner() {
    // The flag has to be cleared before ShowBanner below, which refuses to show while it is true.
    if (!std::exchange(GameConstants::showingCBanner, false) || !AdController::instance) return;
    AdmobCollapsibleBannerManager::Instance().DestroyAdmobBannerAd();
    ShowBanner();
}

void PromptRateMenu() {
    if (AdController::instance) AdController::instance->PromptRateMenu();
}

}  // namespace brawn::Ads
