#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "platform/remote_config.h"

namespace brawn {

class InappReviewManager;
enum class BannerPosition;

/// The game's one way to the mediated ads: the bottom banner, interstitials and rewarded videos. It lasts the
/// run. Features mostly want the shorter forms in ads.h, and `PluginCallbackManager` for a video.
class AdController final : public Component {
public:
    enum class AdType {
        STATIC,
        INTERSTITIAL,
        REWARDED,
        REWARDED_INTERSTITIAL,
        NO_AD,
        OPEN_AD,
        OPEN_AD_MAX,
        INTERSTITIAL_LIMITED,
    };
    /// The first three all mean the one banner; the others are not served here.
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE, C_BANNER };

    static inline Ref<AdController> instance;
    /// `instance`, with a logged error if there is none.
    static AdController* Instance();

    /// How a request for a video ended: watched, closed early, or never shown.
    static Event<>& gaveRewardMethod;
    static Event<>& cancelRewardedAdMethod;
    static Event<>& noRewardedVideoMethod;
    /// False as an interstitial or a video starts, true when it is over.
    static Event<bool>& updateGameSoundMethod;
    static Event<const RemoteValues&>& onFirebaseRemoteConfigSuccess;
    // Kept for providers that report these; the present one does not.
    static Event<>& reviewDialogMethod;
    static Event<>& bannerLoadingSuccessfulMethod;
    static Event<>& bannerLoadingFailedMethod;
    static Event<>& nativeBannerLoadingFailedMethod;

    AdController();

    bool isAdaptiveBanner = false;
    bool shouldBannerIgnoreNotchArea = false;
    bool showBannerOnIntialization = true;
    BannerPosition bannerPosition;
    /// Spares whoever has just watched a video the next interstitial.
    bool shouldResetIntersititialTimeOnReward = true;
    bool dontDestroyOnLoad = true;
    /// Calls `StartAdController` in the first tick.
    bool startsItself = true;

    Ref<InappReviewManager> iapInstance;

    /// Starts the SDK. Once.
    void StartAdController();
    bool IsSdkInitialized() const { return isSdkInitialized_; }

    /// Nothing is queued: an ad that cannot show now does not show.
    void ShowAd(AdType type);
    void LoadAd(AdType type);
    /// Loaded, the interval has passed and the device's tier shows interstitials. It ignores the ads switch.
    bool IsInterstitialAdAvailable();
    bool IsRewardedAdAvailable() const;

    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    void ToggleBannerVisibility(bool show);
    bool IsBannerAdShowing() const { return isBannerAdShowing_; }
    bool IsBannerAdAvailable() const;
    bool IsBannerAdReadyToLoad() const;

    /// Brings what is up in line with a device tier that has changed during the run.
    void OnDeviceTierChanged();
    /// Asks the store for a review, unless the player has given one.
    void PromptRateMenu(int ratePopUp = 0);
    void OnFirebaseCompleteFetching(const RemoteValues& fetchValue);

    // The single steps, for the test panels.

    void ShowBanner();
    /// Destroys it: the next show loads a fresh one.
    void HideBanner();
    void LoadBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void ShowRewardedAd();
    void ResetInterstitialTime() { currentTime_Interstitial_ = Clock::Now(); }
    void ResetRewardedTime() { currentTime_Rewarded_ = Clock::Now(); }
    void DecideForReward();
    void GaveReward();
    void CancelReward();
    void NoAdAvailable();
    void UpdateGameSound(bool status);
    void UpdateGame_Sounds_Banners(bool status) { UpdateGameSound(status); }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SdkInitializationCompletedEvent();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);

    /// Loaded, and the interval has passed.
    bool IsInterstitialDue() const;
    void BeginFullScreenAd(AdType type);
    void EndFullScreenAd();
    /// Counts a failure and calls `load` again after 2, 4, 8 ... 64 s.
    void RetryLater(void (AdController::*load)(), int& attempt);

    bool isSdkInitialized_ = false;
    /// Until the first banner of the run has loaded, a failed load is tried again.
    bool canDestoryBanner_ = true;
    bool isBannerAdShowing_ = false;
    bool isBannerAdisbeingLoaded_ = false;
    bool isInterstitialAdisbeingLoaded_ = false;
    int bannerRetryAttempt_ = 0;
    int interstitialRetryAttempt_ = 0;
    /// When each kind last closed.
    DateTime currentTime_Interstitial_;
    DateTime currentTime_Rewarded_;
};

}  // namespace brawn
