#pragma once

// Two aids for trying the ads layer by hand. Neither is needed for play.

#include <deque>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "platform/remote_config.h"

namespace brawn {

class Text;

/// A button for every call of the ads facade, and the latest line of the log beside them.
class TestingAds final : public Component {
public:
    Ref<Text> debugText;
    Vec2 textSize{};

    void ShowBanner();
    void ShowAdaptiveBanner();
    void ShowNativeBanner();
    void HideBanner();
    void DestroyBanner() { HideBanner(); }
    void HideAdaptiveBanner() { HideBanner(); }
    void DestroyAdaptiveBanner() { HideBanner(); }
    void HideNativeBanner() { HideBanner(); }
    void DestroyNativeBanner() { HideBanner(); }
    // The idle banner and the rewarded interstitial are not served here.
    void ShowIdleNativeBanner() {}
    void HideIdleNativeBanner() {}
    void RequestRewardedInterstitialAd() {}
    void RequestStaticAd();
    void ShowStaticAd();
    void RequestInterstitilAd();
    void ShowInterstitilAd();
    void RequestRewardedAd();
    /// Plays whatever reward is still armed from the last feature that offered one.
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd() { ShowRewardedAd(); }
    void ShowRateUs();
    void CheckAndShowRewardedAd();
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    int watch_ = 0;
};

/// Logs how every video ends, opens the game's own rating on request, and reads one remote value.
class PluginCallbacksTest final : public Component {
public:
    static inline Ref<PluginCallbacksTest> instance;
    /// `instance`, with a logged error if there is none.
    static PluginCallbacksTest* Instance();

    std::string dummyRemoteKey = "interstitial_delay";
    int dummyDefaultRemoteValue = 0;
    /// What it has heard, newest last, for its panel.
    Ref<Text> heard;

    void EarnedReward();
    void CancelRewardedAd();
    void NoRewardedVideo();
    void promptReviewDialog();
    void OnRemoteDataFetched(const RemoteValues& fetchValue);
    /// Reads the remote value as a fetch would deliver it.
    void ProbeRemoteValue() { OnRemoteDataFetched({}); }
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hear(std::string line);

    std::deque<std::string> lines_;
};

Template TestingAdsTemplate();
Template PluginCallbacksTestTemplate();
/// Shows the listener's panel, making it if there is none.
void OpenPluginCallbacksTest();

}  // namespace brawn
