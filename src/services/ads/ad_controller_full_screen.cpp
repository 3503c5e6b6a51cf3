/*
 * Runs interstitials and rewarded videos from load to close. Showing either one passes through
 * BeginFullScreenAd, and the SDK's closed or show-failed callback passes through EndFullScreenAd,
 * so sound and `resumeFromAds` are switched in pairs. Interstitials are loaded here and loaded
 * again after each close or failure; for videos this code only asks whether one is available. A
 * video's outcome travels from the earned callback through `sawRewarded` to DecideForReward at the
 * close.
 */
#include "engine/core/log.h"
#include "platform/ad_mediation.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

// Zero-based, so the remote list needs at least two entries before the interval is taken from it.
constexpr std::size_t kIntervalEntry = 1;

/// Without the remote entry, the interval stays that of the device's tier.
void RefreshInterval() {
    const auto& hub = OrvaneAnalysisManager::Instance;
    if (hub && hub->remote_Data.size() > kIntervalEntry)
        AdConstants::adDelay = hub->remote_Data[kIntervalEntry].DefaultValue_Number;
}

}  // namespace

// Call this before asking the SDK to show. If a show failed at once and EndFullScreenAd ran first,
// the game would be left muted with `resumeFromAds` set.
void AdController::BeginFullScreenAd(AdType type) {
    if (OrvaneAnalysisManager::Instance) OrvaneAnalysisManager::Instance->AdAnalysis(type);
    UpdateGameSound(false);
    AdConstants::resumeFromAds = true;
}

void AdController::EndFullScreenAd() {
    AdConstants::resumeFromAds = false;
    UpdateGameSound(true);
}

// Interstitials

void AdController::SetUpInterstitial() {
    // The interval also runs from set-up, so the first interstitial waits too: with a delay of 30,
    // set-up at second 100 allows none before 130.
    ResetInterstitialTime();
    Log::Info("-------- Initializing interstitial Ad --------");
    AdMediation& sdk = Platform::GetAdMediation();
    sdk.interstitialReady.Subscribe(*this, [this] {
        Log::Info("-------- Interstitial loaded --------");
        isInterstitialAdisbeingLoaded_ = false;
        interstitialRetryAttempt_ = 0;
    });
    sdk.interstitialLoadFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("-------- Interstitial failed to load with error code: {} --------", error);
        // The flag must be cleared before the retry comes, since LoadInterstitial returns early
        // while it is set.
        isInterstitialAdisbeingLoaded_ = false;
        RetryLater(&AdController::LoadInterstitial, interstitialRetryAttempt_);
    });
    sdk.interstitialShowFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("-------- Interstitial failed to display with error code: {} --------", error);
        // The interval is not restarted here, because no ad was seen; the next one may show as
        // soon as it is loaded.
        EndFullScreenAd();
        LoadInterstitial();
    });
    sdk.interstitialClosed.Subscribe(*this, [this] {
        Log::Info("-------- Interstitial dismissed --------");
        ResetInterstitialTime();
        EndFullScreenAd();
        // Loading right after the close uses the waiting interval for the download.
        LoadInterstitial();
    });
}

void AdController::LoadInterstitial() {
    // A phone whose tier shows neither kind is spared the download too.
    const bool isWanted = AdConstants::showInterstitialAd || AdConstants::showStaticAd;
    // Returning here also ends a chain of retries, as only a failed load schedules another.
    if (!AdConstants::shouldDisplayAds() || !isWanted || isInterstitialAdisbeingLoaded_) return;
    isInterstitialAdisbeingLoaded_ = true;
    Platform::GetAdMediation().LoadInterstitial();
}

bool AdController::IsInterstitialAdAvailable() {
    RefreshInterval();
    return AdConstants::showInterstitialAd && IsInterstitialDue();
}

bool AdController::IsInterstitialDue() const {
    return Platform::GetAdMediation().IsInterstitialReady() &&
           Clock::Now() >= currentTime_Interstitial_ + AdConstants::adDelay;
}

void AdController::ShowInterstitial() {
    if (!AdConstants::shouldDisplayAds()) return;
    RefreshInterval();
    if (!IsInterstitialDue()) {
        // This request is dropped, not postponed. The load it asks for serves a later one, and is
        // ignored if a load is already under way.
        Log::Info("-------- Interstitial Ad is not ready yet --------");
        return LoadInterstitial();
    }
    BeginFullScreenAd(AdType::INTERSTITIAL);
    Platform::GetAdMediation().ShowInterstitial();
}

// Rewarded videos

void AdController::SetUpRewarded() {
    AdMediation& sdk = Platform::GetAdMediation();
    sdk.rewardedAvailable.Subscribe(*this, [] { Log::Info("-------- Rewarded ad loaded --------"); });
    // Nothing is paid until the close, when the game is back in front to show it.
    sdk.rewardedEarned.Subscribe(*this, [] {
        Log::Info("-------- Rewarded ad received reward --------");
        AdConstants::sawRewarded = true;
    });
    sdk.rewardedClosed.Subscribe(*this, [this] {
        Log::Info("-------- Rewarded ad dismissed --------");
        ResetRewardedTime();
        // Ending the ad comes before the outcome is raised: if a listener started another ad at
        // once, a later EndFullScreenAd would undo that ad's mute and flag.
        EndFullScreenAd();
        DecideForReward();
    });
    sdk.rewardedShowFailed.Subscribe(*this, [this](const std::string&) {
        Log::Info("-------- Rewarded ad failed to display --------");
        EndFullScreenAd();
        NoAdAvailable();
    });
}

bool AdController::IsRewardedAdAvailable() const {
    return Platform::GetAdMediation().IsRewardedVideoAvailable() && AdConstants::showRewardedAd &&
           Clock::Now() >= currentTime_Rewarded_ + AdConstants::AdDelayReward;
}

void AdController::ShowRewardedAd() {
    // The flag is shared and outlives a video; a leftover true would pay for the next one even if
    // it were closed early.
    AdConstants::sawRewarded = false;
    if (!IsRewardedAdAvailable()) {
        Log::Info("-------- Rewarded Ad is not ready yet --------");
        return NoAdAvailable();
    }
    BeginFullScreenAd(AdType::REWARDED);
    Platform::GetAdMediation().ShowRewardedVideo();
}

void AdController::DecideForReward() {
    Log::Info("DecideForReward {}", AdConstants::sawRewarded ? "GaveReward" : "CancelReward");
    AdConstants::sawRewarded ? GaveReward() : CancelReward();
}

void AdController::GaveReward() {
    // Done before the event, so a listener that asks for an interstitial meets the restarted
    // interval. With a delay of 30, a reward at second 500 holds interstitials back until 530.
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    Log::Info("-------- Gave Reward --------");
    gaveRewardMethod.Raise();
}

void AdController::CancelReward() {
    Log::Info("-------- Reward Skipped --------");
    cancelRewardedAdMethod.Raise();
}

void AdController::NoAdAvailable() {
    Log::Info("-------- No Rewarded Ad Available --------");
    noRewardedVideoMethod.Raise();
}

}  // namespace brawn
