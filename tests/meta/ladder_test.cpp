/*
 * Checks the league ladder both after a battle and at home: the order of its rows, its progress
 * text, the climb after a win, and where its list is scrolled to. Reach puts the player at a given
 * fight of a league, and AfterBattle then builds a bare win or lose screen around a ladder, which
 * reads that state as it starts. Rows flattens the list into one string, so that a single
 * comparison covers order, rank, strength and greying. The tests at home use the main menu's own
 * ladder panel instead, and enter the sandbox once the league and the preferences are set.
 */
#include "content/characters/opponents.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/match/match_setup.h"
#include "framework/world/character_sandbox_movement.h"
#include "meta/home/default_main_menu.h"
#include "meta/league/leaderboard_manager.h"
#include "meta/league/leaderboard_panel_template.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class LadderTest : public HubTest {
protected:
    LadderTest() { config.gameGUI.mainMenuScreen = MainMenuTemplate(); }

    // Levels count from 1 and name the opponent to be fought next, from the foot of the league up.
    // Level 1 therefore means no wins yet, and level 3 means two.
    static void Reach(Leagues league, int level) {
        Vexa::leagueInfo = league;
        Vexa::leagueOpponents[league] = LeagueOpponents(league);
        GameConstants::SetPref(std::string{NameOf(league)} + "_Level", level);
    }
    LeaderboardManager& AfterBattle(bool lost) {
        Vexa::gamePlay = GamePlay::VersusMode;
        // isLoseScreen is set while the template is being built, before the Tick that starts the
        // ladder. Set on the returned ladder, it would come too late to shape the rows.
        const Template screen{"After", [lost](GameObject& root) { AddLadder(root, {}).isLoseScreen = lost; }};
        GameObject& root = Instantiate(screen, &Vexa::canvas->Owner());
        Tick();
        return *root.GetInChildren<LeaderboardManager>();
    }
    /// Top first, each as rank:strength. The player's has a star, and a greyed one is in brackets.
    static std::string Rows(const LeaderboardManager& ladder) {
        std::string rows;
        for (GameObject* child : ladder.contentContainer->Children()) {
            // A child without this component is a tier heading, which has no rank or strength, so
            // its own text is taken instead.
            const auto* row = child->Get<LeaderboardPanelTemplate>();
            std::string text = row ? row->playerRank->text + ":" + row->playerPower->text
                                   : child->GetInChildren<Text>()->text;
            if (row == ladder.playerInfo.Get()) text += "*";
            if (row && row->panelBase->color == row->dullColour) text = "(" + text + ")";
            rows += (rows.empty() ? "" : " ") + text;
        }
        return rows;
    }
};

TEST_F(LadderTest, ThePlayerStandsBelowTheNextOpponent) {
    struct Case {
        Leagues league;
        int level, rank;
        const char *title, *progress, *rows;
    };
    // The place follows from wins and not from strength: 525 stands below 500 until that opponent
    // is beaten. Expert has 11 opponents, so two wins at level 3 give rank 11 - 2 + 1 = 10. The
    // lower tier holds five of them, and the fifth win moves the player to the foot of tier 1,
    // where the progress starts again at 0/6.
    const Case cases[]{
        {Leagues::Beginner, 1, 3, "BEGINNER LEAGUE", "0/2", "TIER 1 1:650 2:500 3:525*"},
        {Leagues::Beginner, 2, 2, "BEGINNER LEAGUE", "1/2", "TIER 1 1:650 2:525* (3:500)"},
        {Leagues::Expert, 3, 10, "EXPERT LEAGUE", "2/5",
         "TIER 1 1:1500 2:950 3:900 4:850 5:800 6:750 TIER 2 7:950 8:650 9:600 10:525* (11:550) (12:500)"},
        {Leagues::Legendary, 6, 7, "LEGENDARY LEAGUE", "0/6",
         "TIER 1 1:1500 2:950 3:900 4:850 5:800 6:750 7:525* TIER 2 (8:950) (9:650) (10:600) (11:550) "
         "(12:500)"},
    };
    for (const Case& c : cases) {
        Reach(c.league, c.level);
        const LeaderboardManager& ladder = AfterBattle(true);
        // After a loss nobody climbs, so the rows must still match the stored level once time has
        // passed.
        RunFor(2);
        EXPECT_EQ(Rows(ladder), c.rows);
        EXPECT_EQ(ladder.panelLeagueName->text, c.title);
        EXPECT_EQ(ladder.fightsInfo->text, std::string{"TIER BATTLES: "} + c.progress);
        EXPECT_EQ(GameConstants::playerRank, c.rank);
        EXPECT_EQ(GameConstants::oppName, Match::NextOpponent()->characterName);
        EXPECT_EQ(ladder.oppInfo->playerPower->text, std::to_string(Match::NextOpponentHealth()));
    }
}

TEST_F(LadderTest, AWinScreenCountsTheWinItShows) {
    struct Case {
        Leagues league;
        int level;
        const char* progress;
    };
    // The first win of a league, the last of each tier, and the first of the upper tier.
    const Case cases[]{{Leagues::Beginner, 1, "1/2"},
                       {Leagues::Beginner, 2, "2/2"},
                       {Leagues::Intermediate, 5, "5/5"},
                       {Leagues::Intermediate, 6, "1/6"},
                       {Leagues::Expert, 11, "6/6"}};
    // The stored level is still that of the fight just won, and a win screen counts it in. Level 6
    // of Intermediate is thus 6 - 5 = 1 of the upper tier's six, where a lose screen would say
    // 0/6.
    for (const Case& c : cases) {
        Reach(c.league, c.level);
        EXPECT_EQ(AfterBattle(false).fightsInfo->text, std::string{"TIER BATTLES: "} + c.progress)
            << NameOf(c.league) << " " << c.level;
    }
}

TEST_F(LadderTest, PassingTheChampionTakesHisCrown) {
    Reach(Leagues::Beginner, 2);
    const LeaderboardManager& ladder = AfterBattle(false);
    const auto crowned = [](const Ref<LeaderboardPanelTemplate>& row) {
        return row->emblems[static_cast<int>(CharacterType::Champion)]->IsActive();
    };
    // Checked before the climb as well, since the crown must stay with the champion until the
    // player has passed him.
    EXPECT_TRUE(crowned(ladder.oppInfo));
    EXPECT_FALSE(crowned(ladder.playerInfo));
    RunFor(LeaderboardManager::kClimbSeconds);
    EXPECT_EQ(Rows(ladder), "TIER 1 1:525* (2:650) (3:500)");
    EXPECT_FALSE(crowned(ladder.oppInfo));
    EXPECT_TRUE(crowned(ladder.playerInfo));
}

TEST_F(LadderTest, TheRungShowsWhoeverStoodInForTheRival) {
    Reach(Leagues::Beginner, 1);
    Vexa::SetPlayer2(*Match::NextOpponent());
    // Taken from another league, so that his name cannot come from the Beginner rows themselves.
    const CharacterInfo standIn = LeagueOpponents(Leagues::Expert).front();
    Vexa::SetPlayer2StandIn(standIn);
    const LeaderboardManager& won = AfterBattle(false);
    EXPECT_EQ(won.oppInfo->playerName->text, standIn.characterName);
    EXPECT_EQ(won.oppInfo->playerPower->text, "500");
    // Lost to him, the rung is still his: it is the one that a retry fights for.
    EXPECT_EQ(AfterBattle(true).oppInfo->playerName->text, standIn.characterName);
    // A new player 2 brings the league's rival back.
    Vexa::SetPlayer2(*Match::NextOpponent());
    EXPECT_EQ(AfterBattle(false).oppInfo->playerName->text, Match::NextOpponent()->characterName);
}

TEST_F(LadderTest, AWinSlidesThePlayerExactlyIntoTheOpponentsPlace) {
    Reach(Leagues::Beginner, 1);
    const LeaderboardManager& ladder = AfterBattle(false);
    // Measured before the slide has moved anything, as the place that the player's row has to
    // reach.
    const float rung = ScreenRectOf(ladder.oppInfo->Owner()).Center().y;
    RunFor(0.97f);
    // Late in the slide the row is already within two pixels of its place. The tighter check below
    // is made on the reordered list, so the two together rule out a visible jump when the rows
    // change over.
    EXPECT_NEAR(ScreenRectOf(ladder.playerInfo->Owner()).Center().y, rung, 2);
    RunFor(0.5f);
    EXPECT_EQ(Rows(ladder), "TIER 1 1:650 2:525* (3:500)");
    EXPECT_NEAR(ScreenRectOf(ladder.playerInfo->Owner()).Center().y, rung, 0.1);
}

TEST_F(LadderTest, ItOpensOnWholeRowsWithBothRivalsInView) {
    const auto expectWhole = [](const LeaderboardManager& ladder, const char* where) {
        SCOPED_TRACE(where);
        const Rect view = ScreenRectOf(ladder.scrollRect->Owner());
        float firstTop = -1;
        // Screen y grows upwards and the children run from the top down, so the first one whose
        // foot is below the view's top edge is the first in sight. If none is, firstTop stays at
        // -1 and fails the lower bound.
        for (GameObject* item : ladder.contentContainer->Children()) {
            const Rect rect = ScreenRectOf(*item);
            if (rect.min.y < view.max.y) {
                firstTop = rect.max.y;
                break;
            }
        }
        // Whole, and no lower than the room that its outline needs, or the list's padding at its very top.
        const float room =
            std::max(LeaderboardManager::kOutlineRoom, LeaderboardManager::kRowGap) * Canvas::PixelsPerUnit();
        // Half a pixel of slack absorbs rounding. A top edge above the view would mean a row cut
        // in two.
        EXPECT_LE(firstTop, view.max.y + 0.5f);
        EXPECT_GE(firstTop, view.max.y - room - 0.5f);
        // The opponent stands above the player, so his top edge and the player's bottom edge are
        // enough to hold both rows in view.
        EXPECT_LE(ScreenRectOf(ladder.oppInfo->Owner()).max.y, view.max.y + 0.5f);
        EXPECT_GE(ScreenRectOf(ladder.playerInfo->Owner()).min.y, view.min.y - 0.5f);
        // Nor is any cut off at the foot.
        for (GameObject* item : ladder.contentContainer->Children()) {
            // Rows above the view pass this too, as their lower edges are higher still. Those
            // wholly below it are skipped.
            const Rect rect = ScreenRectOf(*item);
            if (rect.max.y > view.min.y + 0.5f) {
                EXPECT_GE(rect.min.y, view.min.y - 0.5f);
            }
        }
    };
    // Rivals high, halfway down and at the foot of the longer leagues.
    for (const auto& [league, level] : {std::pair{Leagues::Intermediate, 4}, std::pair{Leagues::Expert, 3},
                                        std::pair{Leagues::Legendary, 6}, std::pair{Leagues::Expert, 11}}) {
        Reach(league, level);
        expectWhole(AfterBattle(true), NameOf(league).data());
    }
    Reach(Leagues::Beginner, 2);
    expectWhole(AfterBattle(false), "the champion's");
    GameConstants::SetIntPref(integerPref::GamePlayed, 1);
    Reach(Leagues::Intermediate, 4);
    EnterSandbox();
    LeaderboardManager& home = *DefaultMainMenu::instance->ladderPanel;
    home.ToggleLeaderBoard(true);
    Tick();
    expectWhole(home, "home");
}

TEST_F(LadderTest, AtHomeItIsRebuiltOnlyForNewStrengthAndLeavesABusyPlayerFrozen) {
    GameConstants::SetIntPref(integerPref::GamePlayed, 1);
    Reach(Leagues::Beginner, 1);
    EnterSandbox();
    DefaultMainMenu& home = *DefaultMainMenu::instance;
    LeaderboardManager& ladder = *home.ladderPanel;
    EXPECT_FALSE(ladder.leaderBoard->IsActive());

    // A Ref turns false once its object is destroyed, so this one tells whether the rows were
    // rebuilt.
    const Ref<LeaderboardPanelTemplate> first = ladder.playerInfo;
    ladder.ToggleLeaderBoard(true);
    EXPECT_TRUE(first);
    // One power level is worth 25 strength here, which takes the player from 525 to 550 and makes
    // the old rows out of date.
    GameConstants::AddToIntPref(integerPref::Power_Level_, 1);
    // With the fight menu open the player is still busy, so closing the ladder must not give him
    // back his movement.
    home.fightMenu->SetActive(true);
    ladder.ToggleLeaderBoard(false);
    EXPECT_EQ(Rows(ladder), "TIER 1 1:650 2:500 3:550*");
    EXPECT_FALSE(Vexa::player->Get<CharacterSandboxMovement>()->IsEnabled());
}

}  // namespace
}  // namespace brawn
