/*
 * Plays out what follows a fight: a win is shown, claimed or multiplied by a video, and a loss
 * leads to a retry or to training. A win screen fixes its reward when it opens and records it as
 * owed until it is paid, so most checks compare the text, the owed amount and the coins. Progress
 * lives in static game state and stored preferences, which carry over from one screen to the next
 * within a test. Several tests press more than once, since each way out must act a single time.
 */
#include "engine/prefs/prefs.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "meta/after_battle/lose_screen.h"
#include "meta/after_battle/summary_meter.h"
#include "meta/after_battle/summary_star_system.h"
#include "meta/after_battle/win_screen.h"
#include "platform/local/local_platform.h"
#include "services/ads/ad_controller.h"
#include "services/rewards/plugin_callback_manager.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using WinScreen = DefaultVersusModeAfterBattleScreen;
using enum integerPref;

class AfterBattleTest : public HubTest {
protected:
    AfterBattleTest() {
        const CharacterInfo& anyone = config.characters[0];
        // The first league gets two opponents and the second eleven, so the ladder test can finish
        // one league and still climb in the next.
        Vexa::leagueOpponents[Leagues::Beginner].assign(2, anyone);
        Vexa::leagueOpponents[static_cast<Leagues>(1)].assign(11, anyone);
        Vexa::SetPlayer2(anyone);
    }

    LocalPlatform platform;

    static int Stat(integerPref item) { return GameConstants::GetIntPref(item); }
    /// What the next start would give if the game were killed now.
    static int Owed() { return Prefs::GetInt("UnclaimedReward"); }
    static WinScreen& Win() {
        // Coins start from nought before the screen opens, so a later balance is exactly what this
        // screen paid.
        GameConstants::SetIntPref(Coins, 0);
        Vexa::gamePlay = GamePlay::SlapMode;
        return Show<WinScreen>(WinScreenTemplate());
    }
};

TEST(SummaryMeterTest, TheZonesAreTheSameOnBothSides) {
    // The pairs stand close on either side of each border: one lies between 25.3 and 25.5 degrees,
    // the other between 66.6 and 66.8.
    const std::pair<float, int> cases[]{{0, 5}, {25.3f, 5}, {25.5f, 3}, {66.6f, 3}, {66.8f, 2}, {98, 2}};
    for (const auto& [degrees, multiplier] : cases) {
        EXPECT_EQ(SummaryMeter::MultiplierAt(degrees), multiplier) << degrees;
        EXPECT_EQ(SummaryMeter::MultiplierAt(-degrees), multiplier) << -degrees;
    }
}

TEST_F(AfterBattleTest, AClaimPaysWhatWasShownOnceAndMovesTheLadderOn) {
    // The rows are one continuous climb, not separate cases: league, level and tier wins carry
    // over from each row to the next, so their order matters.
    const struct {
        bool tierBoss, finalBoss;
        int reward, league, level, tierWins;
    } wins[]{
        {false, false, 120, 0, 2, 1},
        {true, true, 240, 1, 1, 1},
        {true, false, 120, 1, 2, 1},
        {false, false, 240, 1, 3, 2},
    };
    for (const auto& win : wins) {
        GameConstants::doubleIncome = false;
        Vexa::GetPlayer2()->isTierBoss = win.tierBoss;
        Vexa::GetPlayer2()->isFinalBoss = win.finalBoss;
        WinScreen& screen = Win();
        Tick();
        EXPECT_EQ(screen.rewardTxt->text, std::to_string(win.reward) + " IS ENOUGH!");
        EXPECT_EQ(Owed(), win.reward);
        // Doubling is switched on only after the reward has been shown. The claim must still pay
        // the shown amount.
        GameConstants::doubleIncome = true;
        screen.Claim();
        // Once claimed, neither a second claim nor the doubled one may add coins.
        screen.Claim();
        screen.Claim2X();
        RunFor(4);
        EXPECT_EQ(ScreenName(), "Loading");
        EXPECT_EQ(Stat(Coins), win.reward);
        EXPECT_EQ(Stat(LeagueName), win.league);
        EXPECT_EQ(GameConstants::GetCurrentLeagueLevel(), win.level);
        EXPECT_EQ(Stat(TierWins), win.tierWins);
        EXPECT_EQ(Owed(), 0);
    }
    EXPECT_EQ(Stat(TotalWins), 4);
}

TEST_F(AfterBattleTest, AVideoPaysTheZoneOfThePressEvenIfItEndsLate) {
    // The base reward is 120, so the presses fall in the zones for 2, 3 and 5: 240, 360 and 600.
    // In the last row the video runs for five seconds after the press.
    const struct {
        float pressAt, watchedAfter;
        int paid;
    } cases[]{{0.2f, 1, 240}, {0.75f, 1, 360}, {1.1f, 1, 600}, {3.3f, 5, 600}};
    for (const auto& row : cases) {
        // Clears the progress of the row before, so that each row has the same base reward.
        Prefs::DeleteAll();
        WinScreen& screen = Win();
        // The fixture has no ads, and says so at once; here the video is on its way.
        AdController::noRewardedVideoMethod.Unsubscribe(*screen.multiplierMeter);
        RunFor(row.pressAt);
        screen.Claim2X();
        RunFor(row.watchedAfter);
        PluginCallbackManager::reward();
        EXPECT_EQ(screen.multiplierMeter->multiplerText->text, std::to_string(row.paid));
        // The multiplied amount is already recorded as owed before the player leaves, so it would
        // survive the game being closed here.
        EXPECT_EQ(Owed(), row.paid);
        // Leaving by the back key must pay the same amount as claiming.
        Press(Key::Escape);
        RunFor(8);
        EXPECT_EQ(Stat(Coins), row.paid);
        EXPECT_EQ(Owed(), 0);
    }
}

TEST_F(AfterBattleTest, AFailedVideoRestartsTheNeedleFromItsEnd) {
    WinScreen& screen = Win();
    RunFor(1.1f);
    screen.Claim2X();
    AdController::cancelRewardedAdMethod.Raise();
    AdController::noRewardedVideoMethod.Raise();
    // A press at 1.1 seconds lies in the zone for 5, so a value of 2 shows that the needle has
    // gone back to its end.
    EXPECT_EQ(screen.multiplierMeter->multiplierValue, 2);
    // The same time as in the late press of the test before, and again it reaches the zone for 5.
    RunFor(3.3f);
    EXPECT_EQ(screen.multiplierMeter->multiplierValue, 5);
    EXPECT_TRUE(screen.RewardedAd->IsInteractable());
    EXPECT_EQ(Stat(Coins), 0);
}

TEST_F(AfterBattleTest, ALossLeavesACameraAndSendsThePlayerToTrain) {
    // With the town's camera off, the lose screen has to see to it that there is one.
    Vexa::mainCamera->SetActive(false);
    GameConstants::PointAtActivity = false;
    auto& screen = Show<DefaultVersusModeAfterBattleLoseScreen>(LoseScreenTemplate());
    EXPECT_TRUE(Camera::Current());
    screen.GoTOMAIN();
    EXPECT_TRUE(Vexa::player);
    EXPECT_TRUE(GameConstants::PointAtActivity);
    // A loss leaves the coins at their starting value.
    EXPECT_EQ(Stat(Coins), DefaultOf(Coins));
}

TEST_F(AfterBattleTest, EachWayOnFromALossWorksOnceAndApartFromTheOther) {
    int loads = 0;
    // Replaces the loading screen with one that counts how often it is built, which shows how many
    // exits really went through.
    config.gameGUI.loadingBattleScreen = {"Loading", [&loads](GameObject& screen) {
                                              ++loads;
                                              screen.Add<VexaScreen>();
                                          }};
    // R retries, B goes back to training; both leave through the loading screen.
    const std::pair<std::string_view, int> cases[]{{"RR", 1}, {"BB", 1}, {"RB", 2}, {"BRB", 2}};
    // Repeating one button gives one load, but R and B each have their own guard, so "BRB" gives
    // two.
    for (const auto& [presses, expected] : cases) {
        SCOPED_TRACE(presses);
        auto& screen = Show<DefaultVersusModeAfterBattleLoseScreen>(LoseScreenTemplate());
        // Reset once the lose screen is up, so only loads caused by the presses are counted.
        loads = 0;
        for (const char press : presses) press == 'R' ? screen.RestartlEVEL() : screen.GoTOMAIN();
        FinishFade();
        EXPECT_EQ(loads, expected);
    }
}

TEST_F(AfterBattleTest, TheStarsLightInTurnAndEverySecondWinFillsTheBar) {
    GameConstants::totalWins = 1;
    auto& summary = *Instantiate(SummaryStarsTemplate()).GetInChildren<SummaryStarSystem>();
    // A star counts as lit when its first child is active.
    const auto lit = [&](int star) { return summary.Owner().Child(star).Child(0).IsActive(); };
    summary.showStars(2);
    RunFor(1.5f);
    EXPECT_TRUE(lit(0) && !lit(1));
    EXPECT_EQ(summary.chProgressTxt->text, "50 %");
    RunFor(4);
    // Two stars were asked for, so the third stays dark even after both have had their turn.
    EXPECT_TRUE(lit(1) && !lit(2));
    EXPECT_EQ(summary.chProgressTxt->text, "100 %");
}

}  // namespace
}  // namespace brawn
