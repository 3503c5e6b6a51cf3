/*
 * Follows a reward from the request for a video to its payment. ShowAdFor arms a reward, the
 * recorded SDK raises earned and closed, and the payout shows in the coins or in a chest's
 * counter.
 */
#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "services/ads/ads_test.h"
#include "services/rewards/ad_guard.h"

namespace brawn {
namespace {

struct Chest final : Component {
    int opened = 0;
    void Open() { ++opened; }
};

void OpenChest() {
    // The reward works on the target given to ShowAdFor, which has to be a Chest, and logs the
    // name when it pays.
    PluginCallbackManager::Pay(&Chest::Open, "RA_Chest");
}

class RewardsTest : public AdsTest {
protected:
    RewardsTest() { StartAds().Owner().Add<PluginCallbackManager>(); }

    void CloseVideo(bool earned) {
        if (earned) sdk.rewardedEarned.Raise();
        sdk.rewardedClosed.Raise();
        // A video asked for at the very moment the last one closed is refused as too soon, so time
        // moves on.
        now = now + 1;
    }

    Chest& chest = CreateObject("Chest").Add<Chest>();
};

TEST_F(RewardsTest, AVideoPaysAtItsCloseAndOnlyIfFinished) {
    const int coins = 7;
    Prefs::SetInt("Coins", coins);
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::GeneralReward);
    sdk.rewardedEarned.Raise();
    EXPECT_EQ(Prefs::GetInt("Coins"), coins);
    // Earned was already raised above; this only closes the video, and only now are the 40 coins
    // paid.
    CloseVideo(false);
    const int paid = Prefs::GetInt("Coins");
    EXPECT_EQ(paid, coins + 40);

    PluginCallbackManager::ShowAdFor(OpenChest, &chest);
    CloseVideo(false);
    EXPECT_EQ(chest.opened, 0);
    // Shows a video without arming anything, so the chest opens through the reward left from
    // before.
    Ads::ShowRewarded();
    CloseVideo(true);
    EXPECT_EQ(chest.opened, 1) << "a skipped video leaves the reward armed";
    EXPECT_EQ(Prefs::GetInt("Coins"), paid);
    EXPECT_THAT(analytics.events, ::testing::ElementsAre("RA_Chest"));
}

TEST_F(RewardsTest, ATargetThatIsGoneOrOfAnotherClassGetsNothing) {
    // The target exists but is not a Chest, so there is nothing to open. Both videos still play,
    // without a payment or an event.
    PluginCallbackManager::ShowAdFor(OpenChest, AdController::instance.Get());
    CloseVideo(true);
    PluginCallbackManager::ShowAdFor(OpenChest, &chest);
    DestroyOwner(chest);
    Tick();
    CloseVideo(true);
    EXPECT_EQ(sdk.videos, 2);
    EXPECT_THAT(analytics.events, ::testing::IsEmpty());
}

TEST_F(RewardsTest, ThePlayerIsToldWhenThereIsNoVideo) {
    PluginCallbackManager::ShowAdFor(OpenChest, &chest);
    sdk.rewardedShowFailed.Raise("broken");
    EXPECT_EQ(TimesLogged("No Rewarded Video"), 1);
    EXPECT_FALSE(Audio::IsPaused());

    sdk.rewardedClosed.Raise();
    // The clock has not moved since the close, so no video starts.
    Ads::ShowRewarded();
    EXPECT_EQ(TimesLogged("No Rewarded Video"), 2) << "too soon after the last";

    now = now + 1;
    sdk.hasAds = false;
    Ads::ShowRewarded();
    EXPECT_EQ(TimesLogged("No Rewarded Video"), 3);
    EXPECT_EQ(sdk.videos, 1);
    EXPECT_EQ(chest.opened, 0);
}

TEST_F(RewardsTest, TheGuardSwallowsTapsForTwoSeconds) {
    AdGuard guard;
    EXPECT_TRUE(guard.ShowAdFor(OpenChest, &chest));
    RunFor(1.9f);
    EXPECT_FALSE(guard.ShowAdFor(OpenChest, &chest));
    // Together 2.1 seconds since the first tap, just past the guard's two.
    RunFor(0.2f);
    EXPECT_TRUE(guard.ShowAdFor(OpenChest, &chest));
    EXPECT_EQ(sdk.videos, 2);
}

}  // namespace
}  // namespace brawn
