#pragma once

#include <string>
#include <string_view>

namespace brawn {

/// The flags and stored keys that the different kinds of ad share.
struct AdConstants {
    // What the device's tier allows, each read where its kind of ad is shown.
    static bool& showBannerAd;
    static bool& showRewardedAd;
    static bool& showAdaptiveBannerAd;
    static bool& showNativeBannerAd;
    static bool& showStaticAd;
    static bool& showInterstitialAd;
    static bool& showRewardedInterstitialAd;
    static bool& showApplovinAppOpen;
    static bool& showAdmobAppOpen;
    /// Both kinds of app-open ad: the game shows the ad network's, and a tier that spares a phone one spares
    /// it both.
    static bool TierAllowsAppOpenAds() { return showApplovinAppOpen && showAdmobAppOpen; }
    static bool& isLowEndDevice;
    static bool& limitAds;
    /// Back to every kind on, as before the device's tier was known.
    static void ForgetDeviceTier();

    /// Seconds from the close of one interstitial to the next, and the same for rewarded videos.
    static int& adDelay;
    static constexpr int AdDelayReward = 1;

    /// The video that is playing has earned its reward.
    static bool& sawRewarded;
    /// A return to the foreground may be the end of an ad, so it gets no app-open ad.
    static bool& resumeFromAds;
    static bool& isAdmobSDKInitilized;
    static bool& canShowAOA;
    static constexpr int firstAppOpenSession = 2;

    /// The switch for every ad but the rewarded videos, which the player asks for.
    static bool shouldDisplayAds();
    static bool shouldDisplayRateMenu();
    /// No more rate prompts. Also hides the banner.
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();

    static void CountGameSession();
    /// 1 in the first run.
    static int getGameSession();
    static bool CanShowFirstAppOpen();
    /// Until the game calls this, a newcomer sees no app-open ads. It is remembered.
    static void AllowAppOpenAds();
    static bool AreAppOpenAdsAllowed();

    static bool isInternetReachable();
    static bool GetInternetStatus() { return isInternetReachable(); }

    static void DebugGreen(std::string_view message);
    static std::string Colorize(std::string_view text, std::string_view color, bool bold = false);
};

}  // namespace brawn
