/*
 * Starts the ad network's SDK, then loads, shows and replaces app-open ads.
 * AdmobInitlizationManager raises an event when the SDK is ready, AppOpenAdLauncher answers it
 * with the first load, and each return to the foreground asks AppOpenAdManager to show. The
 * manager holds one ad at a time and loads the next when that one closes or fails to show. Whether
 * an ad may show depends on flags in AdConstants, some of them set by the other kinds of ad.
 */
#include "services/ads/app_open_ads.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "platform/ad_network.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

// LoadAOA uses `tierIndex_ - 1` as the index, so the publisher's list must hold at least this many
// ad units.
constexpr int kTiers = 3;
constexpr double kFreshSeconds = 4 * 60 * 60;
constexpr float kStartDelay = 1;
constexpr float kStartDelayWhileFrozen = 2;

AppOpenAdManager& manager = PerRun<AppOpenAdManager>();

}  // namespace

bool& AppOpenAdManager::ConfigOpenApp = PerRun<bool>(true);
Event<>& AdmobInitlizationManager::admobSdkInitializationAddition = PerRun<Event<>>();

AppOpenAdManager& AppOpenAdManager::Instance() {
    return manager;
}

bool AppOpenAdManager::IsAdAvailable() const {
    return ad_ && Clock::Now() - loadTime_ < kFreshSeconds;
}

void AppOpenAdManager::LoadAOA() {
    const std::string& adUnit = Platform::Publisher().appOpenAdUnits[tierIndex_ - 1];
    // The lambda keeps its own copy of the ad unit's id for the failure log, as the answer may
    // come after this call has returned.
    Platform::GetAdNetwork().LoadAppOpenAd(
        adUnit, {}, [this, adUnit](std::shared_ptr<AppOpenAd> loaded, const std::string& error) {
            loaded ? OnLoaded(std::move(loaded)) : OnLoadFailed(adUnit, error);
        });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<AppOpenAd> loaded) {
    ad_ = std::move(loaded);
    tierIndex_ = 1;
    loadTime_ = Clock::Now();
    // With ConfigOpenApp off, the launcher's flag is left untouched. With it on, the flag is used
    // up even if ShowAdIfAvailable then refuses.
    if (ConfigOpenApp && std::exchange(AppOpenAdLauncher::Instance().showShowOpenAdOnOpen, false))
        ShowAdIfAvailable();
}

void AppOpenAdManager::OnLoadFailed(const std::string& adUnit, const std::string& error) {
    Log::Info("Failed to load AOA tier {} - id: {}. Reason: {}", tierIndex_, adUnit, error);
    // A failure at tier 1 moves on to 2; one at tier 3 makes the index 4, which ends the round and
    // resets it to 1. No timer tries again: a later ShowAdIfAvailable does.
    if (++tierIndex_ <= kTiers) return LoadAOA();
    tierIndex_ = 1;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // These refusals come before the load, so a player who may not see the ad does not download
    // one from here either.
    if (!AdConstants::AreAppOpenAdsAllowed() || AdConstants::resumeFromAds ||
        !AdConstants::shouldDisplayAds() || !AdConstants::TierAllowsAppOpenAds())
        return;
    Log::Info("App-open ad available: {}, showing: {}", IsAdAvailable(), isShowingAd_);
    if (!IsAdAvailable()) return LoadAOA();
    if (isShowingAd_ || !AdConstants::canShowAOA) return;

    // The handlers must be in place before Show, or the opening could be missed and `isShowingAd_`
    // stay false.
    ListenToAd();
    if (OrvaneAnalysisManager::Instance)
        OrvaneAnalysisManager::Instance->AdAnalysis(AdController::AdType::OPEN_AD);
    ad_->Show();
}

void AppOpenAdManager::ListenToAd() {
    // The flag outlasts the ad: no second one shows until an interstitial or a video has come between.
    ad_->opened = [this] { AdConstants::resumeFromAds = isShowingAd_ = true; };
    ad_->closed = [this] { ReplaceAd(); };
    ad_->failedToShow = [this](const std::string& message) {
        Log::Info("Failed to present the ad (reason: {})", message);
        ReplaceAd();
    };
    ad_->paid = [this](const AdValue& value) {
        // ReplaceAd may already have emptied `ad_` when this event arrives; then only the log line
        // is written.
        if (OrvaneAnalysisManager::Instance && ad_)
            OrvaneAnalysisManager::Instance->PaidAdAnalytics("OPEN_AD", ad_->GetResponseInfo(), value);
        Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.micros);
    };
}

void AppOpenAdManager::ReplaceAd() {
    isShowingAd_ = false;
    ad_.reset();
    LoadAOA();
}

void AdmobInitlizationManager::Start() {
    if (IsTheInstance()) StartCoroutine(InitializeSoon());
}

Routine AdmobInitlizationManager::InitializeSoon() {
    // Scaled time stands still at a scale of 0, so a frozen game waits in real seconds instead.
    const Wait delay = Time::Scale() == 0 ? RealSeconds(kStartDelayWhileFrozen) : Seconds(kStartDelay);
    co_await delay;
    InitializeGoogleMobileAds();
}

void AdmobInitlizationManager::InitializeGoogleMobileAds() {
    try {
        AdNetwork& sdk = Platform::GetAdNetwork();
        sdk.SetPauseAppInBackground(true);
        sdk.Initialize([](const AdNetwork::InitializationStatus&) {
            // Set before the event, so its listeners already find the SDK marked as ready.
            AdConstants::isAdmobSDKInitilized = true;
            admobSdkInitializationAddition.Raise();
        });
    } catch (const std::exception& error) {
        Log::Warning("The ad network did not start: {}", error.what());
    }
}

void AppOpenAdLauncher::Start() {
    // A duplicate must not subscribe, or each return to the foreground would ask for an ad twice.
    if (!IsTheInstance()) return;
    AdmobInitlizationManager::admobSdkInitializationAddition.Subscribe(*this, &AppOpenAdLauncher::LoadAd);
    Platform::GetAdNetwork().appStateChanged.Subscribe(*this, &AppOpenAdLauncher::OnAppStateChanged);
}

void AppOpenAdLauncher::LoadAd() {
    AppOpenAdManager::Instance().LoadAd();
}

void AppOpenAdLauncher::OnAppStateChanged(AppState state) {
    const bool isInFront = state == AppState::Foreground;
    Log::Info("App State changed to : {}", isInFront ? "Foreground" : "Background");
    if (isInFront) AppOpenAdManager::Instance().ShowAdIfAvailable();
}

}  // namespace brawn
