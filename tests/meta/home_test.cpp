/*
 * Exercises the home screen in a running town: the level bar and its cutscenes, the tea break,
 * double income, and the setup of the next opponent. HomeTest puts a main menu and two blank
 * cutscenes in the config and enters the sandbox. The tests then write preferences or league data,
 * call the live menu, let simulated time pass where a count or an animation needs it, and read the
 * widgets. Preferences, Vexa's statics and SandboxManager hold the state that outlasts one menu,
 * so a test sets them before the call that reads them.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/cut_scene_base.h"
#include "meta/home/default_main_menu.h"
#include "meta/home/level_meter.h"
#include "sandbox/world/sandbox_manager.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using enum integerPref;

class HomeTest : public HubTest {
protected:
    HomeTest() {
        // The templates go into the config before EnterSandbox, and Home() is dereferenced after
        // it, so MaxExperience has to come last.
        config.gameGUI.mainMenuScreen = MainMenuTemplate({.slap = true});
        config.gameGUI.morphCutscene = Blank<CutSceneBase>("Morph");
        config.gameGUI.trialCutscene = Blank<CutSceneBase>("Trial");
        CreateObject("Sandbox").Add<SandboxManager>();
        EnterSandbox();
        Home().MaxExperience = {25, 40, 60};
    }

    static DefaultMainMenu& Home() { return *DefaultMainMenu::instance; }
    static int Stored(integerPref item) { return GameConstants::GetIntPref(item); }
    // Works on the menu already shown. The preferences are written first, because UpdateLevelBar
    // adds its award to what they hold.
    static void RepeatAt(int level, int experience) {
        GameConstants::SetIntPref(PlayerLevel, level);
        GameConstants::SetIntPref(PlayerExperience, experience);
        Home().UpdateLevelBar();
    }
    void ShowAgain() {
        Show(config.gameGUI.mainMenuScreen);
        Tick(2);
    }
};

TEST_F(HomeTest, ALevelEndsAtItsThresholdAndDropsTheSurplus) {
    struct Case {
        int level, experience, newLevel, newExperience, threshold;
    };
    // Each run awards ten. 14 becomes 24 of 25 and stays, while 39 becomes 49 of 40, so level 3
    // starts at 0 and not at 9. Levels 9 and 10 lie beyond the three thresholds and use the last
    // one, 60.
    for (const Case& c : {Case{1, 14, 1, 24, 25}, Case{1, 15, 2, 0, 40}, Case{2, 39, 3, 0, 60},
                          Case{9, 49, 9, 59, 60}, Case{9, 50, 10, 0, 60}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.experience);
        RepeatAt(c.level, c.experience);
        RunFor(3);
        EXPECT_EQ(Stored(PlayerLevel), c.newLevel);
        EXPECT_EQ(Stored(PlayerExperience), c.newExperience);
        EXPECT_EQ(Home().levelMeter->TotalExperience->text, "/" + std::to_string(c.threshold));
        EXPECT_FALSE(GameConstants::tempscreen);
    }
}

TEST_F(HomeTest, TheLevelBarAbbreviatesNumbersThatWouldNotFit) {
    GameConstants::SetIntPref(PlayerLevel, 123'456);
    GameConstants::SetIntPref(PlayerExperience, 2'000'000'000);
    ShowAgain();
    EXPECT_EQ(Home().levelMeter->LevelNumber->text, "123.5k");
    EXPECT_EQ(Home().levelMeter->Experience->text, "2000M");
}

TEST_F(HomeTest, OddLevelsOfferACharacterUntilAllAreOwnedAndTheRestGrowMuscle) {
    Home().Particals = CreateObject("Particles").SetActive(false);
    // 100 is past the highest threshold, 60, so each call gains a level. The level reached
    // decides: going from 1 to 2 morphs, and going from 2 to 3 offers a trial.
    const auto cutsceneAfter = [this](int level) {
        RepeatAt(level, 100);
        const std::string name = GameConstants::tempscreen->Owner().name;
        EXPECT_FALSE(Home().LevelBar->IsActive());
        EXPECT_TRUE(Home().Particals->IsActive());
        GameConstants::tempscreen->StartGameImmediatly();
        RunFor(3.1f);
        EXPECT_TRUE(Home().LevelBar->IsActive());
        EXPECT_FALSE(Home().Particals->IsActive());
        return name;
    };
    config.characters.push_back({.characterID = "Stranger"});
    EXPECT_EQ(cutsceneAfter(1), "Morph");
    EXPECT_EQ(cutsceneAfter(2), "Trial");
    EXPECT_EQ(Stored(MorphValue), 20);

    for (const CharacterInfo& character : config.characters) {
        GameConstants::UnlockItem(GameConstants::OwnershipKey(character.characterID), true);
    }
    // Level 5 is odd, but with no character left to offer it morphs too, and the value rises by
    // another 20.
    EXPECT_EQ(cutsceneAfter(4), "Morph");
    EXPECT_EQ(Stored(MorphValue), 40);
}

TEST_F(HomeTest, TheTeaBreakIsPutOffWithoutAnAdAndItsCountCanBePaused) {
    RunFor(2);
    EXPECT_EQ(Home().TimeLeft, 0) << "a first launch has no break";
    Home().ResetTeaBreak();
    // Reset twice on purpose: a second count running beside the first would double the pace and
    // miss the 10 expected below.
    Home().ResetTeaBreak();
    RunFor(10);
    Home().PauseTeaBreak();
    RunFor(10);
    EXPECT_NEAR(Home().TimeLeft, 10, 0.1);
    Home().ContinueTeaBreak();
    // Carried straight on from 10, the count would read 37. A reading of 2 shows that it started
    // over on the way.
    RunFor(27);
    EXPECT_EQ(Home().Duration, 5);
    EXPECT_NEAR(Home().TimeLeft, 2, 0.2);
    EXPECT_FALSE(Home().TeaBreak->IsActive());
}

TEST_F(HomeTest, DoubleIncomeKeepsItsTimerOnANewHomeScreenUntilItRunsOut) {
    Home().GiveDoubleIncome();
    RunFor(29.5f);
    // The seconds live in SandboxManager, so a new menu picks them up: about 30 of the 60 are
    // left, and 32.5 more run past the end.
    ShowAgain();
    EXPECT_TRUE(Home().incomeTimer->IsActive());
    EXPECT_EQ(Home().incomeSecondsLeft->text, "30s");
    RunFor(32.5f);
    EXPECT_FALSE(Home().incomeTimer->IsActive());
    EXPECT_EQ(SandboxManager::instance->incomeTimer, 0);
}

TEST_F(HomeTest, AnOpponentsRankAddsToItsStats) {
    struct Case {
        Leagues league;
        CharacterType type;
        bool finalBoss;
        int boost;
    };
    // The extra damage follows isFinalBoss and not the type: the Beginner miniboss gains 250
    // health but hits for the plain amount.
    for (const Case& c : {Case{Leagues::Beginner, CharacterType::Grunt, false, 0},
                          Case{Leagues::Beginner, CharacterType::Miniboss, false, 250},
                          Case{Leagues::Beginner, CharacterType::Champion, true, 100},
                          Case{Leagues::Expert, CharacterType::Miniboss, true, 500}}) {
        Vexa::leagueInfo = c.league;
        Vexa::leagueOpponents[c.league] = {{.charType = c.type, .isFinalBoss = c.finalBoss}};
        Home().SetPlayerTwo();
        EXPECT_EQ(Vexa::GetPlayer2()->lifePoints, GameConstants::GetOpponentHealth() + c.boost);
        EXPECT_EQ(Vexa::GetPlayer2()->baseDamage,
                  GameConstants::GetOpponentDamage() * (c.finalBoss ? 1.25 : 1));
    }
}

TEST_F(HomeTest, ABattleLeavesTheTownOnlyIfItHasAnOpponent) {
    Vexa::leagueOpponents.clear();
    Home().StartSlapMode();
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_TRUE(Vexa::player);

    Vexa::leagueOpponents[Vexa::leagueInfo] = {{.characterID = "Rival"}};
    Home().StartSlapMode();
    EXPECT_FALSE(Vexa::player);
    EXPECT_EQ(Vexa::gamePlay, GamePlay::SlapMode);
    EXPECT_EQ(Vexa::GetPlayer2()->characterID, "Rival");
    EXPECT_EQ(ScreenName(), "Loading");
}

}  // namespace
}  // namespace brawn
