/*
 * Checks when ads are requested, shown, retried or held back, by acting as the SDK and the player
 * at once. AdsTest records what the services ask for, and each test raises the answers and moves
 * the clock. Intervals between ads follow the hand-set now, while retry delays follow RunFor.
 * AppOpenTest adds the app open launcher, whose load requests wait in network.answer until Deliver
 * or the test itself answers them.
 */
#include "services/ads/ads_test.h"

#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "services/ads/app_open_ads.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

TEST_F(AdsTest, InterstitialsWaitTheRemoteIntervalFromTheStartAndFromEachClose) {
    StartAds();
    CreateObject("Hub").Add<OrvaneAnalysisManager>().remote_Data[1].DefaultValue_Number = 45;
    for (int shown = 0; shown < 2; ++shown) {
        // With an interval of 45, second 44 is one too early. The second still needed passes
        // below, after the load has been answered.
        now = now + 44;
        Ads::ShowInterstitial();
        Ads::ShowInterstitial();
        EXPECT_EQ(sdk.interstitials, shown);
        EXPECT_EQ(sdk.interstitialLoads, shown + 1) << "one load at a time";

        sdk.interstitialReady.Raise();
        now = now + 1;
        Ads::ShowInterstitial();
        EXPECT_EQ(sdk.interstitials, shown + 1);
        EXPECT_TRUE(Audio::IsPaused());
        // Time on screen must not count towards the interval. If it did, 30 + 44 = 74 seconds
        // would have passed on the next round and its early calls would already show an ad.
        now = now + 30;
        sdk.interstitialClosed.Raise();
        EXPECT_FALSE(Audio::IsPaused());
    }
    EXPECT_THAT(analytics.events, ::testing::ElementsAre("ad_interstitial", "ad_interstitial"));
}

TEST_F(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
    StartAds();
    // Brackets the delay from both sides: no new load 0.1 s before it is due, exactly one by 0.1 s
    // after.
    const auto expectRetryAfter = [&](float seconds) {
        const int loads = sdk.interstitialLoads;
        sdk.interstitialLoadFailed.Raise("no fill");
        RunFor(seconds - 0.1f);
        EXPECT_EQ(sdk.interstitialLoads, loads) << seconds;
        RunFor(0.2f);
        EXPECT_EQ(sdk.interstitialLoads, loads + 1) << seconds;
    };
    // The wait doubles from 2 and stops growing at 64, which is why 64 stands twice.
    for (float seconds : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) expectRetryAfter(seconds);
    // A successful load clears the count of failures, so the next wait is 2 again and not 64.
    sdk.interstitialReady.Raise();
    expectRetryAfter(2);
}

TEST_F(AdsTest, ABannerIsRetriedOnlyWhileWantedAndUntilTheFirstHasLoaded) {
    StartAds();
    // Hiding comes after the failure but before the retry is due, so a retry already under way has
    // to notice that the banner is no longer wanted.
    const auto loadsAfterAFailure = [&](bool hide) {
        const int before = sdk.bannerLoads;
        sdk.bannerLoadFailed.Raise("no fill");
        if (hide) Ads::HideBanner();
        RunFor(10);
        return sdk.bannerLoads - before;
    };
    EXPECT_EQ(loadsAfterAFailure(false), 1);
    EXPECT_EQ(loadsAfterAFailure(true), 0);
    sdk.bannerLoaded.Raise();
    EXPECT_EQ(loadsAfterAFailure(false), 0);
}

TEST_F(AdsTest, TheBannersSwapOnceEachWay) {
    StartAds();
    sdk.bannerLoaded.Raise();
    Ads::SwapToCollapsibleBanner();
    Ads::SwapToCollapsibleBanner();
    ASSERT_EQ(network.banners.size(), 1u);
    // SilentBanner goes up only for a request with the "collapsible" extra, so this also proves
    // that the extra was sent.
    EXPECT_TRUE(network.banners[0]->isUp);
    EXPECT_FALSE(sdk.bannerIsUp);
    Ads::ShowBanner();
    EXPECT_EQ(sdk.bannerLoads, 1) << "none is loaded under the collapsible one";

    Ads::SwapToStandardBanner();
    Ads::SwapToStandardBanner();
    EXPECT_FALSE(network.banners[0]->isUp);
    // One load came from the start and one from the first swap back. The repeated swap adds none.
    EXPECT_EQ(sdk.bannerLoads, 2);
}

TEST_F(AdsTest, WithAdsOffOnlyVideosShow) {
    Prefs::SetInt("ADS_KEY", 0);
    StartAds();
    // Long past the interval, so that waiting time cannot be what holds the interstitial back.
    now = now + 1000;
    Ads::ShowInterstitial();
    Ads::ShowBanner();
    Ads::SwapToCollapsibleBanner();
    Ads::ShowRewarded();
    EXPECT_EQ(sdk.interstitials + sdk.interstitialLoads + sdk.bannerLoads, 0);
    EXPECT_TRUE(network.banners.empty());
    EXPECT_EQ(sdk.videos, 1);
}

TEST_F(AdsTest, EachFlagOfTheTierKeepsItsOwnKindAway) {
    using Type = AdController::AdType;
    using Banner = AdController::BannerAdTypes;
    const struct {
        // A reference to the static flag itself: writing through it below changes the tier that
        // the controller reads.
        bool& flag;
        std::function<void(AdController&)> ask;
        std::function<int()> shown;
    } kinds[] = {
        {AdConstants::showBannerAd, [](AdController& ads) { ads.ShowBannerAd(Banner::BANNER); },
         [&] { return sdk.bannerLoads; }},
        {AdConstants::showNativeBannerAd, [](AdController& ads) { ads.ShowBannerAd(Banner::NATIVE); },
         [&] { return sdk.bannerLoads; }},
        {AdConstants::showAdaptiveBannerAd,
         [](AdController& ads) {
             ads.isAdaptiveBanner = true;
             ads.ShowBannerAd(Banner::ADAPTIVE);
         },
         [&] { return int{sdk.lastBannerWasAdaptive}; }},
        {AdConstants::showStaticAd, [](AdController& ads) { ads.ShowAd(Type::STATIC); },
         [&] { return sdk.interstitials; }},
        {AdConstants::showInterstitialAd, [](AdController& ads) { ads.ShowAd(Type::INTERSTITIAL); },
         [&] { return sdk.interstitials; }},
        {AdConstants::showRewardedAd, [](AdController& ads) { ads.ShowAd(Type::REWARDED); },
         [&] { return sdk.videos; }},
        {AdConstants::showRewardedInterstitialAd,
         [](AdController& ads) { ads.ShowAd(Type::REWARDED_INTERSTITIAL); }, [&] { return sdk.videos; }},
    };
    for (const bool allowed : {true, false}) {
        for (const auto& kind : kinds) {
            Reboot();
            Bind();
            AdController& ads = StartAds();
            // The recorder belongs to the fixture and outlives Reboot, and StartAds makes requests
            // of its own. The counts are therefore cleared after the start and before the
            // question.
            sdk.bannerLoads = sdk.interstitials = sdk.videos = 0;
            kind.flag = allowed;
            now = now + 1000;
            kind.ask(ads);
            // The flag converts to the expected count, 1 when allowed and 0 when not. The pointer
            // difference gives the row's index in the message.
            EXPECT_EQ(kind.shown(), int{allowed}) << &kind - kinds << (allowed ? " allowed" : " spared");
        }
    }
    AdConstants::showInterstitialAd = false;
    EXPECT_FALSE(Ads::IsInterstitialAvailable()) << "nothing counts down to an ad that will not come";
}

class AppOpenTest : public AdsTest {
protected:
    struct CountedAd final : AppOpenAd {
        int shows = 0;
        void Show() override { ++shows; }
        ResponseInfo GetResponseInfo() const override { return {}; }
    };

    AppOpenTest() {
        StartAds();
        AdmobInitlizationManager::Instance();
        AppOpenAdLauncher::Instance();
        // Long enough for the launcher to make its first request; Deliver needs that callback to
        // be waiting.
        RunFor(1.1f);
    }
    std::shared_ptr<CountedAd> Deliver() {
        auto ad = std::make_shared<CountedAd>();
        // The callback is taken out before it runs, so a new request made from inside it is kept.
        // Calling Deliver with no request waiting throws, since the function is empty.
        std::exchange(network.answer, {})(ad, "");
        return ad;
    }
    void ComeBack() { network.appStateChanged.Raise(AppState::Foreground); }
};

TEST_F(AppOpenTest, LoadsWalkTheThreeUnitsOnce) {
    // Each failure leads to the next unit until no request follows. The bound of 9 only ends the
    // loop should the requests never stop.
    while (network.answer && network.askedUnits.size() < 9)
        std::exchange(network.answer, {})(nullptr, "no fill");
    AdConstants::AllowAppOpenAds();
    ComeBack();
    const auto& units = Platform::Publisher().appOpenAdUnits;
    EXPECT_THAT(network.askedUnits, ::testing::ElementsAre(units[0], units[1], units[2], units[0]));
}

TEST_F(AppOpenTest, ShowsNeitherToANewcomerNorOverAnotherAdNorWhenStale) {
    const auto stale = Deliver();
    // Three returns, each with its own obstacle: app open ads not yet allowed, a rewarded video
    // still on screen, and an ad that is four hours old.
    ComeBack();
    AdConstants::AllowAppOpenAds();
    Ads::ShowRewarded();
    ComeBack();
    sdk.rewardedClosed.Raise();
    now = now + 4 * 3600;
    ComeBack();
    EXPECT_EQ(stale->shows, 0);

    const auto fresh = Deliver();
    EXPECT_EQ(fresh->shows, 0);
    ComeBack();
    EXPECT_EQ(fresh->shows, 1);
}

TEST_F(AppOpenTest, ATierThatSparesThePhoneEitherKindSparesItThis) {
    AdConstants::AllowAppOpenAds();
    for (bool& flag : {std::ref(AdConstants::showAdmobAppOpen), std::ref(AdConstants::showApplovinAppOpen)}) {
        // Cleared before the delivery, because the first ad may show as soon as it arrives once
        // such ads are allowed.
        flag = false;
        const auto ad = Deliver();
        ComeBack();
        EXPECT_EQ(ad->shows, 0);
        flag = true;
        ComeBack();
        EXPECT_EQ(ad->shows, 1);
        ad->closed();
    }
}

TEST_F(AppOpenTest, AfterTheColdStartAdAnotherKindMustComeBetween) {
    AdConstants::AllowAppOpenAds();
    const auto first = Deliver();
    // No return to the app was needed: the first ad shows on delivery.
    ASSERT_EQ(first->shows, 1);
    first->opened();
    first->closed();

    const auto second = Deliver();
    ComeBack();
    EXPECT_EQ(second->shows, 0);
    // The closing of an interstitial is what lets the waiting ad show at the next return.
    sdk.interstitialClosed.Raise();
    ComeBack();
    EXPECT_EQ(second->shows, 1);
}

}  // namespace
}  // namespace brawn
