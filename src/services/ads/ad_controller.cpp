/*
 * Brings up the mediation SDK and routes ad requests to the banner, interstitial and
 * rewarded-video steps. Awake claims the single instance and attaches listeners to the SDK;
 * StartAdController then begins initialization, whose completion asks for the first banner and
 * interstitial. ShowAd checks the tier's flags for interstitials before passing a request on, and
 * failed loads come back through RetryLater. Results leave through static events, which need no
 * live controller.
 */
#include "services/ads/ad_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "platform/ad_mediation.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/analytics/orvane_analysis_manager.h"
#include "services/device_tiers/device_settings_manager.h"
#include "services/review/inapp_review_manager.h"
#include "services/startup/consent_answer.h"

namespace brawn {
namespace {

constexpr int kMostRetryDoublings = 6;

// The "do_not_sell" value is the inverse of consent: a granted answer sends "false". Awake sends
// the signals once and StartAdController again just before Init, because with `startsItself` off
// that call can come much later, after the answer has changed.
void PassPrivacySignals(AdMediation& sdk) {
    sdk.SetMetaData("do_not_sell", ConsentAnswer::IsGranted() ? "false" : "true");
    sdk.SetMetaData("is_child_directed", "false");
}

}  // namespace

// Being static, these can be raised without a controller: `Ads::ShowRewarded` does so with
// `noRewardedVideoMethod`.
Event<>& AdController::gaveRewardMethod = PerRun<Event<>>();
Event<>& AdController::cancelRewardedAdMethod = PerRun<Event<>>();
Event<>& AdController::noRewardedVideoMethod = PerRun<Event<>>();
Event<bool>& AdController::updateGameSoundMethod = PerRun<Event<bool>>();
Event<const RemoteValues&>& AdController::onFirebaseRemoteConfigSuccess =
    PerRun<Event<const RemoteValues&>>();
Event<>& AdController::reviewDialogMethod = PerRun<Event<>>();
Event<>& AdController::bannerLoadingSuccessfulMethod = PerRun<Event<>>();
Event<>& AdController::bannerLoadingFailedMethod = PerRun<Event<>>();
Event<>& AdController::nativeBannerLoadingFailedMethod = PerRun<Event<>>();

// The header only forward-declares BannerPosition, so the default that names an enumerator has to
// be set here.
AdController::AdController() : bannerPosition(BannerPosition::Bottom) {}

AdController* AdController::Instance() {
    if (!instance)
        Log::Error(
            "AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance.Get();
}

void AdController::Awake() {
    // A duplicate leaves before it counts a session or subscribes to anything; otherwise each SDK
    // event would be handled twice.
    if (instance) return Destroy(Owner());
    instance = this;
    if (dontDestroyOnLoad) DontDestroyOnLoad(Owner());
    AdConstants::CountGameSession();

    AdMediation& sdk = Platform::GetAdMediation();
    PassPrivacySignals(sdk);
    sdk.SetPauseGame(true);
    if (IsBannerAdReadyToLoad()) SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
    sdk.impressionDataReady.Subscribe(*this, [](const ImpressionData& impression) {
        if (OrvaneAnalysisManager::Instance) OrvaneAnalysisManager::Instance->PaidAdAnalytics(impression);
    });
    updateGameSoundMethod.Subscribe(*this, [](bool soundStatus) { Audio::SetPaused(!soundStatus); });

    Platform::GetDevice().KeepScreenAwake(true);
    Log::Info("Start adcontroller");
    iapInstance = Owner().GetOrAdd<InappReviewManager>();
    if (auto* tiers = Owner().Get<DeviceSettingsManager>()) tiers->ApplyDeviceSettings();
}

void AdController::Start() {
    // The instance check keeps a duplicate from initializing the SDK a second time.
    if (startsItself && instance.Get() == this) StartAdController();
}

void AdController::StartAdController() {
    AdMediation& sdk = Platform::GetAdMediation();
    // Subscribing, consent and privacy signals all come before Init, so the completion event finds
    // its handler and the SDK starts with the player's answer.
    sdk.initializationCompleted.Subscribe(*this, &AdController::SdkInitializationCompletedEvent);
    sdk.SetConsent(ConsentAnswer::IsGranted());
    PassPrivacySignals(sdk);
    Log::Info("Validating the integration of {}", sdk.Name());
    sdk.ValidateIntegration();
    Log::Info("Version {}", Platform::Publisher().version);
    sdk.Init(Platform::Publisher().mediationAppKey);
}

void AdController::SdkInitializationCompletedEvent() {
    AdConstants::DebugGreen("-------- IS SDK INITILIZATION COMPLETE--------");
    isSdkInitialized_ = true;
    if (showBannerOnIntialization) ShowBanner();
    LoadInterstitial();
}

void AdController::OnApplicationPause(bool paused) {
    Platform::GetAdMediation().OnApplicationPause(paused);
}

void AdController::ShowAd(AdType type) {
    switch (type) {
        case AdType::REWARDED: return ShowRewardedAd();
        case AdType::REWARDED_INTERSTITIAL:
            // A rewarded interstitial is served by the ordinary rewarded video. If the tier
            // forbids it, the requester still gets an answer through NoAdAvailable, whereas a
            // refused interstitial ends silently.
            if (AdConstants::showRewardedInterstitialAd) return ShowRewardedAd();
            AdConstants::sawRewarded = false;
            return NoAdAvailable();
        case AdType::STATIC:
            if (AdConstants::showStaticAd) ShowInterstitial();
            return;
        case AdType::INTERSTITIAL:
            if (AdConstants::showInterstitialAd) ShowInterstitial();
            return;
        default: return;
    }
}

void AdController::LoadAd(AdType type) {
    if (type == AdType::STATIC || type == AdType::INTERSTITIAL) LoadInterstitial();
}

void AdController::RetryLater(void (AdController::*load)(), int& attempt) {
    // The cap holds the wait at its longest: a count of 5 becomes 6 and waits 1 << 6 = 64 s, and
    // further failures stay at 6. A successful load sets the caller's counter back to 0.
    attempt = std::min(attempt + 1, kMostRetryDoublings);
    // A load asked for in between may fail too; two chains of retries would defeat the back-off.
    CancelInvoke(load);
    Invoke(load, static_cast<float>(1 << attempt));
}

void AdController::UpdateGameSound(bool status) {
    Log::Info("-------- Game Sound => {} --------", status ? "ON" : "OFF");
    updateGameSoundMethod.Raise(status);
}

void AdController::PromptRateMenu(int /*ratePopUp*/) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // HideBanner also cancels a pending banner retry, so none reappears over the prompt that way.
    HideBanner();
    if (iapInstance) iapInstance->StartCoroutine(iapInstance->requireRate());
}

void AdController::OnDeviceTierChanged() {
    // A banner that the tier no longer allows goes; one that it allows again comes at the next screen's
    // request.
    if (!IsBannerAdReadyToLoad()) HideBanner();
    // Before the SDK is up there is no need to load, as SdkInitializationCompletedEvent does it.
    // LoadInterstitial checks the new tier's flags itself.
    if (isSdkInitialized_) LoadInterstitial();
}

void AdController::OnFirebaseCompleteFetching(const RemoteValues& fetchValue) {
    onFirebaseRemoteConfigSuccess.Raise(fetchValue);
}

}  // namespace brawn
