#include "engine/core/log.h"
#include "framework/profile/game_constants.h"
#include "platform/ad_mediation.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

bool IsMediated(AdController::BannerAdTypes type) {
    using enum AdController::BannerAdTypes;
    return type == BANNER || type == ADAPTIVE || type == NATIVE;
}

/// The tier may want the plain banner in place of the adaptive one.
bool IsAdaptive(const AdController& ads) {
    return ads.isAdaptiveBanner && AdConstants::showAdaptiveBannerAd;
}

/// The tier's say on a request for the one banner by this name.
bool TierAllows(AdController::BannerAdTypes type) {
    return type != AdController::BannerAdTypes::NATIVE || AdConstants::showNativeBannerAd;
}

}  // namespace

void AdController::SetUpBanner() {
    Log::Info("-------- Initializing Banner ad --------");
    AdMediation& sdk = Platform::GetAdMediation();
    sdk.bannerLoaded.Subscribe(*this, &AdController::OnBannerLoaded);
    sdk.bannerLoadFailed.Subscribe(*this, &AdController::OnBannerLoadFailed);
}

bool AdController::IsBannerAdReadyToLoad() const {
    return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd;
}

bool AdController::IsBannerAdAvailable() const {
    return IsBannerAdReadyToLoad() && !isBannerAdisbeingLoaded_;
}

void AdController::ShowBannerAd(BannerAdTypes type) {
    if (AdConstants::shouldDisplayAds() && IsMediated(type) && TierAllows(type)) ShowBanner();
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (IsMediated(type)) HideBanner();
}

void AdController::ToggleBannerVisibility(bool show) {
    if (isBannerAdShowing_) show ? ShowBanner() : HideBanner();
}

void AdController::ShowBanner() {
    Log::Info("-------- Banner show called--------");
    // The device's tier is known only after the set-up, so it is asked here too.
    if (!IsBannerAdReadyToLoad()) return Log::Info("-------- Ads Disabled--------");
    // The collapsible banner has the place; one under it would be loaded and counted, never seen.
    if (GameConstants::showingCBanner) return;
    if (!isBannerAdShowing_) return LoadBanner();
    Log::Info("-------- Showing banner ad --------");
    Platform::GetAdMediation().DisplayBanner();
}

void AdController::LoadBanner() {
    AdMediation& sdk = Platform::GetAdMediation();
    const bool isAdaptive = IsAdaptive(*this);
    BannerSize size{.adaptive = isAdaptive, .respectCutouts = shouldBannerIgnoreNotchArea};
    if (isAdaptive) {
        Log::Info("-------- Loading Adaptive ad --------");
        size.width = sdk.DeviceScreenWidth();
        size.height = sdk.MaximalAdaptiveHeight(size.width);
    } else {
        Log::Info("-------- Loading Banner ad --------");
        isBannerAdisbeingLoaded_ = true;
    }
    sdk.LoadBanner(size, bannerPosition);
}

void AdController::HideBanner() {
    isBannerAdShowing_ = isBannerAdisbeingLoaded_ = false;
    // A retry would bring the banner back over whatever needed its place.
    CancelInvoke(&AdController::LoadBanner);
    Log::Info("-------- Hiding Banner ad --------");
    Platform::GetAdMediation().DestroyBanner();
}

void AdController::OnBannerLoaded() {
    Log::Info("-------- Banner ad Loaded ");
    Platform::GetAdMediation().DisplayBanner();
    if (OrvaneAnalysisManager::Instance)
        OrvaneAnalysisManager::Instance->AdAnalysis(IsAdaptive(*this) ? BannerAdTypes::ADAPTIVE
                                                                      : BannerAdTypes::BANNER);
    canDestoryBanner_ = isBannerAdisbeingLoaded_ = false;
    isBannerAdShowing_ = true;
    bannerRetryAttempt_ = 0;
}

void AdController::OnBannerLoadFailed(const std::string& error) {
    Log::Info("-------- Banner ad failed to load with error code: {} --------", error);
    isBannerAdShowing_ = isBannerAdisbeingLoaded_ = false;
    if (canDestoryBanner_) RetryLater(&AdController::LoadBanner, bannerRetryAttempt_);
    showBannerOnIntialization = false;
}

}  // namespace brawn
