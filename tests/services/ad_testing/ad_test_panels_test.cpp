/*
 * Presses the buttons of the ad testing panel and raises the ad outcomes by hand, then reads what
 * the panels wrote into their text fields. Panels come from their templates, and a Tick lets them
 * start where the test needs it. The static events of AdController stand in for real ads, so no
 * SDK is bound.
 */
#include "services/ad_testing/ad_test_panels.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "services/ads/ad_controller.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using AdTestPanels = EngineTest;

TEST_F(AdTestPanels, WithoutTheFacadeEveryButtonDoesNothing) {
    // Guards the premise: with a controller present, the silence checked below would prove
    // nothing.
    ASSERT_FALSE(AdController::instance);
    TestingAds& ads = *Instantiate(TestingAdsTemplate()).Get<TestingAds>();
    Tick();
    for (void (TestingAds::*button)() :
         {&TestingAds::ShowBanner, &TestingAds::HideBanner, &TestingAds::RequestStaticAd,
          &TestingAds::ShowStaticAd, &TestingAds::RequestInterstitilAd, &TestingAds::ShowInterstitilAd,
          &TestingAds::RequestRewardedAd, &TestingAds::ShowRewardedAd, &TestingAds::ShowRateUs,
          &TestingAds::CheckAndShowRewardedAd}) {
        (ads.*button)();
    }
    EXPECT_EQ(ads.debugText->text, "") << "not even the availability check says anything";
}

TEST_F(AdTestPanels, TheMirrorShowsOnlyTheLatestLineWhileItIsOpen) {
    TestingAds& ads = *Instantiate(TestingAdsTemplate()).Get<TestingAds>();
    Log::Info("first");
    Log::Warning("second");
    // The second line replaces the first instead of following it, so "first" is gone.
    EXPECT_EQ(ads.debugText->text, "\n======================================\nsecond");
    ads.Owner().SetActive(false);
    Log::Info("third");
    EXPECT_EQ(ads.debugText->text, "\n======================================\nsecond");
}

TEST_F(AdTestPanels, TheListenerHearsEveryOutcomeAndStaysAlone) {
    Instantiate(PluginCallbacksTestTemplate());
    Instantiate(PluginCallbacksTestTemplate());
    Tick();
    PluginCallbacksTest& listener = *PluginCallbacksTest::Instance();
    AdController::gaveRewardMethod.Raise();
    AdController::cancelRewardedAdMethod.Raise();
    AdController::noRewardedVideoMethod.Raise();
    // Two listeners were made, yet each outcome appears once, so the spare one no longer writes
    // here.
    EXPECT_EQ(listener.heard->text,
              "========== Earned Reward =================\n========== Cancel Reward =================\n"
              "========== No Rewards ==========\n");

    listener.Owner().SetActive(false);
    AdController::gaveRewardMethod.Raise();
    EXPECT_EQ(std::ranges::count(listener.heard->text, '\n'), 3) << "it stops listening when switched off";
}

}  // namespace
}  // namespace brawn
