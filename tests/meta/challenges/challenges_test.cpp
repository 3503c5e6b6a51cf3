/*
 * Follows a challenge from its card in the menu, through the versus screen, to the summary of a
 * pass or a failure, and checks the drone that reports the conditions during the fight. The
 * reached challenge is a stored preference, while the played card and its conditions are static,
 * so the helpers set these before they open a screen. Numbers count from nought inside and from
 * one on the cards. Many steps are done twice, because a repeated press must neither set a fight
 * up again nor pay again.
 */
#include <set>

#include "battles/versus/default_versus_menu.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/palette.h"
#include "framework/screens/battle_gui.h"
#include "meta/after_battle/win_screen.h"
#include "meta/challenges/challenge_card.h"
#include "meta/challenges/challenge_list.h"
#include "meta/challenges/challenge_summaries.h"
#include "meta/challenges/challenges_menu.h"
#include "meta/challenges/default_drone.h"
#include "platform/local/local_platform.h"
#include "services/ads/ad_controller.h"
#include "services/rewards/plugin_callback_manager.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using Menu = DefaultChallangesMenu;
using Passed = DefaultChallangePassed;
using Failed = DefaultChallangeFailed;
using enum integerPref;

// The message is the same for every type, so a test tells rows apart by their marks and not by
// their text.
ChallangeInfo Condition(ChallangesType type, int left, bool met) {
    return {.challangeType = type, .challangeCondition = left, .message = "Punches", .status = met};
}

class ChallengesTest : public HubTest {
protected:
    // Puts the real templates in the configuration, so that a screen that leads on to another
    // opens the real one. Coins start at nought, which makes later balances equal to what was
    // paid.
    ChallengesTest() {
        config.gameGUI.challangeMenuScreen = ChallangesMenuTemplate();
        config.gameGUI.challangePassedScreen = ChallangePassedTemplate();
        config.gameGUI.challangeFailedScreen = ChallangeFailedTemplate();
        config.gameGUI.versusScreen = VersusMenuTemplate();
        GameConstants::SetIntPref(Coins, 0);
    }

    LocalPlatform platform;

    static int Stat(integerPref item) { return GameConstants::GetIntPref(item); }
    Menu& OpenMenu(int reached) {
        // Stored before the menu is built, because the cards' locks and the opening page follow
        // from it.
        GameConstants::SetIntPref(Current_Challanges, reached);
        Menu& menu = Show<Menu>(config.gameGUI.challangeMenuScreen);
        Tick();
        return menu;
    }
    /// After a fight of the challenges that ended so.
    template <class Screen>
    Screen& Summary(const Template& screen, int played, std::vector<ChallangeInfo> outcome) {
        // The screen takes the played card and the outcome from these statics as it opens, so they
        // must be set before Show.
        Menu::playedCard = played;
        Vexa::challangeType = std::move(outcome);
        return Show<Screen>(screen);
    }
};

TEST(ChallengeListTest, EveryConditionCanBeMetInAFight) {
    const std::set<ChallangesType> countable{ChallangesType::Punches, ChallangesType::Kicks,
                                             ChallangesType::Jumps, ChallangesType::Timer};
    EXPECT_EQ(ChallengeFights().size(), 10u);
    for (const ChallengeFight& fight : ChallengeFights()) {
        std::set<ChallangesType> kinds;
        for (const ChallangeInfo& condition : fight.conditions) {
            EXPECT_TRUE(countable.contains(condition.challangeType));
            // The fight keeps one open condition of each kind.
            EXPECT_TRUE(kinds.insert(condition.challangeType).second);
            const int goal = ChallengeGoal(condition);
            EXPECT_GT(goal, 0);
            // The bound on seconds is applied to the counts as well as to the clock.
            EXPECT_LT(goal, BattleGUI::kChallengeSeconds);
            // A clock is met until it runs out; a count only once it reaches nought.
            EXPECT_EQ(condition.status, condition.challangeType == ChallangesType::Timer);
        }
        EXPECT_FALSE(fight.conditions.empty());
    }
}

TEST_F(ChallengesTest, CardsAboveTheReachedChallengeAreLockedAndTheListOpensOnItsPage) {
    // Challenges 0 to 4 open on page 0 and 5 to 9 on page 1. A value of 10 means all ten are
    // passed: there is no such card, and the menu must stay on the last page.
    const struct { int reached, page; } cases[]{{0, 0}, {3, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 1}};
    for (const auto& row : cases) {
        Menu& menu = OpenMenu(row.reached);
        EXPECT_EQ(menu.magnaticScrollRect->Page(), row.page) << row.reached;
        for (const Ref<ChallangeCard>& card : menu.cards) {
            const bool locked = card->cardNo > row.reached;
            EXPECT_EQ(card->IsLocked(), locked);
            EXPECT_EQ(card->lockImage->IsActive(), locked);
            EXPECT_EQ(card->cardNoText->text, std::to_string(card->cardNo + 1));
            // A button is named after what it calls, so the name shows which action the card was
            // given.
            EXPECT_EQ(card->Owner().Get<Button>()->Name(), locked ? "LevelLocked" : "ClickButton");
        }
    }
}

TEST_F(ChallengesTest, ALockedCardOnlySaysSo) {
    Menu& menu = OpenMenu(3);
    // Card 4 is the first one above the reached challenge 3.
    menu.cards[4]->Owner().Get<Button>()->Click();
    EXPECT_EQ(Alerts(), std::vector<std::string>{"LEVEL LOCKED"});
    EXPECT_FALSE(menu.challangeScroll->IsActive());
    EXPECT_TRUE(Vexa::challangeType.empty());
}

TEST_F(ChallengesTest, OpeningACardTwiceSetsItsFightUpOnce) {
    Menu& menu = OpenMenu(3);
    const ChallangeCard& card = *menu.cards[2];
    // If the second click were acted on, the conditions and their rows would appear twice.
    for (int i = 0; i < 2; ++i) card.Owner().Get<Button>()->Click();
    EXPECT_TRUE(menu.challangeScroll->IsActive());
    EXPECT_EQ(Menu::playedCard, 2);
    EXPECT_EQ(Vexa::challangeType.size(), ChallengeFights()[2].conditions.size());
    EXPECT_EQ(menu.messageContainer->ChildCount(), std::ssize(Vexa::challangeType));
    EXPECT_EQ(Vexa::GetPlayer2()->characterName, card.opponent.characterName);
    EXPECT_EQ(Vexa::GetPlayer2()->lifePoints, card.opponent.lifePoints);
    // Card index 2 is shown to the player as number 3.
    EXPECT_EQ(menu.scrollTitle->text, "Challenge 3");
}

TEST_F(ChallengesTest, TheFightMeetsOnTheVersusScreenOnceInChallengeMode) {
    // The stage's cutscene takes it on from there, and tears the town down; the versus tests follow that.
    EnterSandbox();
    Menu& menu = OpenMenu(0);
    menu.cards[0]->Owner().Get<Button>()->Click();
    menu.Fight();
    // The second press comes before the fade is over and must not start another fight.
    menu.Fight();
    FinishFade();
    EXPECT_EQ(Vexa::gameMode, GameMode::Challanges);
    EXPECT_TRUE(Vexa::GetCPU(2));
    EXPECT_EQ(ScreenName(), "VersusMenu");
}

TEST_F(ChallengesTest, APassPaysTheWinRewardOnceAndOnlyTheNewestOpensTheNext) {
    // Passing challenge 3 with 3 reached opens 4, and replaying 1 changes nothing. Passing the
    // last, 9, moves to 10, one past the end of the list.
    const struct { int played, reached, reachedAfter; } cases[]{{3, 3, 4}, {1, 3, 3}, {9, 9, 10}};
    for (const auto& row : cases) {
        GameConstants::SetIntPref(Coins, 0);
        GameConstants::SetIntPref(Current_Challanges, row.reached);
        Passed& screen = Summary<Passed>(config.gameGUI.challangePassedScreen, row.played,
                                         {Condition(ChallangesType::Punches, 0, true)});
        const int reward = WinReward();
        EXPECT_GT(reward, 0);
        EXPECT_EQ(Stat(Current_Challanges), row.reachedAfter);
        EXPECT_EQ(screen.rewardTxt->text, std::to_string(reward));
        EXPECT_EQ(screen.rewardTxt2x->text, std::to_string(2 * reward));
        // Kept until it is claimed, so that a game killed here gives it at the next start.
        EXPECT_EQ(Prefs::GetInt("UnclaimedReward"), reward);
        screen.Claim();
        // Claiming, going back and doubling are three ways to be paid, and only the first one used
        // may count.
        screen.OnBackBtn();
        screen.Claim2X();
        EXPECT_EQ(Stat(Coins), reward);
        RunFor(Passed::kLeaveSeconds + 0.2f);
        EXPECT_EQ(ScreenName(), "DefaultChallangesMenu");
        // Checked again after the screen has left, in case leaving paid a second time.
        EXPECT_EQ(Stat(Coins), reward);
        EXPECT_FALSE(Prefs::HasInt("UnclaimedReward"));
    }
}

TEST_F(ChallengesTest, TheDoubleClaimArmsTheRewardAndItsSecondListenerAsksForTheVideo) {
    Passed& screen = Summary<Passed>(config.gameGUI.challangePassedScreen, 0, {});
    const int reward = GameConstants::currentReward;
    // Another reward is armed first, so the check below shows that the click replaced it.
    PluginCallbackManager::Arm(PluginCallbackManager::GeneralReward);
    // The fixture has no videos, and says so to whoever asks.
    int asked = 0;
    AdController::noRewardedVideoMethod.Subscribe(screen, [&asked] { ++asked; });
    screen.claim2xButton->Click();
    // The second click must not ask for another video, so the count of refusals stays at one.
    screen.claim2xButton->Click();
    EXPECT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::DoubleRewardChallanges);
    EXPECT_EQ(PluginCallbackManager::extraScripts.Get(), &screen);
    EXPECT_EQ(asked, 1);

    PluginCallbackManager::reward();
    // A video that reports its reward twice still pays the double amount once, and a later plain
    // claim adds nothing.
    PluginCallbackManager::reward();
    EXPECT_EQ(Stat(Coins), 2 * reward);
    screen.Claim();
    EXPECT_EQ(Stat(Coins), 2 * reward);
}

TEST_F(ChallengesTest, TheSummariesTickWhatWasMetAndCrossTheRest) {
    Failed& screen = Summary<Failed>(
        config.gameGUI.challangeFailedScreen, 2,
        {Condition(ChallangesType::Jumps, 0, true), Condition(ChallangesType::Punches, 4, false)});
    ASSERT_EQ(screen.messageContainer->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const ConditionRow& row = *screen.messageContainer->Child(i).Get<ConditionRow>();
        EXPECT_EQ(row.message->text, "Punches");
        // The rows keep the order of the conditions: the first was met and the second was not, and
        // each row shows just one of its two marks.
        EXPECT_EQ(row.met->IsActive(), i == 0);
        EXPECT_EQ(row.missed->IsActive(), i == 1);
    }
    screen.OnBackBtn();
    Tick();
    EXPECT_EQ(ScreenName(), "DefaultChallangesMenu");
    EXPECT_EQ(Stat(Coins), 0);
}

TEST_F(ChallengesTest, GoingToTrainEndsInAWorkingTown) {
    Failed& screen = Summary<Failed>(config.gameGUI.challangeFailedScreen, 0, {});
    screen.GoTrain();
    RunFor(1);
    // The town was not standing behind the summary as a given, so the player, the stage and a
    // camera are all checked once the second has passed.
    EXPECT_TRUE(Vexa::player);
    EXPECT_TRUE(Vexa::stage);
    EXPECT_EQ(Vexa::gamePlay, GamePlay::MainMenu);
    EXPECT_TRUE(Camera::Current());
}

// Gives the drone two conditions, a count at 12 and a clock at 55, and leaves its remaining line
// unused. The drone itself is created before the constructor body runs, so the conditions are set
// after it exists but before its lines are switched on.
class DroneTest : public HubTest {
protected:
    DroneTest() {
        Vexa::challangeType = {Condition(ChallangesType::Punches, 12, false),
                               Condition(ChallangesType::Timer, 55, true)};
        // Hides all lines first, so that only those with a condition are showing afterwards.
        drone.DisableUI();
        for (int i = 0; i < 2; ++i) drone.EnableUI(i);
    }
    const DefaultDrone::ChallangesUI& Line(int index) const { return drone.challangesUI.at(index); }

    DefaultDrone& drone = *Instantiate(DroneTemplate()).Get<DefaultDrone>();
};

TEST_F(DroneTest, ItShowsOnlyTheChallengesLinesWithTheirGoals) {
    EXPECT_TRUE(Line(0).row->IsActive());
    EXPECT_TRUE(Line(1).row->IsActive());
    EXPECT_FALSE(Line(2).row->IsActive());
    EXPECT_EQ(Line(0).count->text, "12");
    drone.DisableUI();
    EXPECT_FALSE(Line(0).row->IsActive());
}

TEST_F(DroneTest, ItSplitsTheCountOffAndColoursTheLineByWhetherItIsMet) {
    // The reports go to the same line one after another, and a text without a number at its end
    // leaves the old count standing. So "Punches" still shows 11, and "Too slow" keeps the 0 from
    // the row before.
    const struct {
        std::string text;
        bool met;
        std::string message, count;
    } reports[]{{"Punches 11", false, "Punches", "11"},
                {"Punches", false, "Punches", "11"},
                {"Punches 0", true, "Punches", "0"},
                {"Too slow", false, "Too slow", "0"},
                {"Beat the clock -3", false, "Beat the clock", "-3"}};
    for (const auto& report : reports) {
        drone.UpdateMessage(0, report.text, report.met);
        EXPECT_EQ(Line(0).message->text, report.message);
        EXPECT_EQ(Line(0).count->text, report.count);
        EXPECT_EQ(Line(0).message->color, report.met ? palette::kGo : palette::kDanger);
        EXPECT_EQ(Line(0).mark->Owner().IsActive(), report.met);
        // For a count, the tick takes the place of the number once the condition is met.
        EXPECT_EQ(Line(0).count->Owner().IsActive(), !report.met);
    }
    drone.UpdateMessage(7, "Out of range", true);
}

TEST_F(DroneTest, AClockKeepsShowingItsSecondsWhileItHolds) {
    drone.UpdateMessage(1, "Beat the clock 38", true);
    EXPECT_EQ(Line(1).count->text, "38");
    // A clock counts as met from the start, so swapping its number for the tick, as a count does,
    // would hide the seconds left.
    EXPECT_TRUE(Line(1).count->Owner().IsActive());
    EXPECT_FALSE(Line(1).mark->Owner().IsActive());
    EXPECT_EQ(Line(1).message->color, palette::kGo);
    drone.UpdateMessage(1, "Too slow", false);
    EXPECT_EQ(Line(1).message->text, "Too slow");
    EXPECT_EQ(Line(1).message->color, palette::kDanger);
}

TEST_F(DroneTest, ItFliesInToItsCornerAndStaysThereWhileTheCameraMoves) {
    Camera& lens = *Camera::Main();
    // Gives the drone's place as a fraction of the screen, where an x above 1 lies beyond the
    // right edge.
    const auto seen = [&] {
        const Vec3 at = lens.WorldToScreen(drone.Owner().Position());
        return Vec2{at} / lens.PixelSize();
    };
    Tick();
    // One tick in, it is still outside the picture.
    EXPECT_GT(seen().x, 1);
    RunFor(4);
    EXPECT_THAT(seen(), IsNear(DefaultDrone::kPerch, 0.01f));
    for (int i = 0; i < 60; ++i) {
        // The camera moves 18 units along x and 6 along z over the sixty ticks, so a drone that
        // stayed put in the world would leave its corner.
        lens.Owner().SetPosition(lens.Owner().Position() + Vec3{0.3f, 0, 0.1f});
        Tick();
    }
    EXPECT_THAT(seen(), IsNear(DefaultDrone::kPerch, 0.01f));
}

}  // namespace
}  // namespace brawn
