/*
 * Plays through the first-time lesson as a player would, with finger taps and upgrade levels
 * written to the prefs, and watches which pointers, cards and buttons show. Begin opens either a
 * versus fight or a session at the bag and then picks up the HUD and its lesson; Tap feeds the
 * lesson. Progress lives in prefs and in static game state, so what one Begin leaves behind
 * decides what the next one does within the same test.
 */
#include "battles/tutorial/default_game_tutorial.h"

#include "battles/fight/default_battle_gui.h"
#include "content/fight/move_set.h"
#include "engine/ui/rect_transform.h"
#include "framework/fight/controls_script.h"
#include "framework/gym/gym_modes.h"
#include "platform/local/local_platform.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class GameTutorialTest : public HubTest {
protected:
    GameTutorialTest() {
        GameGUI& gui = config.gameGUI;
        gui.battleGUI = BattleGUITemplate();
        gui.versusModeAfterBattleScreen = Blank("Win");
        gui.versusModeAfterBattleLoseScreen = Blank("Lose");
        config.moveSet = FighterMoves();
    }

    /// A first fight, or a first session at the bag, as far as its first round.
    void Begin(GamePlay kind) {
        // Some tests begin twice, so whatever match is still open is closed first.
        Vexa::EndGame();
        if (kind == GamePlay::MainMenu) {
            // The bag mode is in place before StartMatch, which brings up the HUD that the tests
            // look at.
            Vexa::gymModes = CreateObject("Bag").Add<GymModes>();
            Vexa::gymModes->isPunchingBag = true;
        }
        StartMatch(kind);
        hud = Vexa::battleGUI->Owner().Get<DefaultBattleGUI>();
        // The lesson is picked up only after these four seconds, when the round is under way. Both
        // Refs are replaced at each Begin, since the earlier HUD belongs to the earlier match.
        RunFor(4);
        lesson = hud->gameTutorial;
    }
    /// On the opponent, away from every button.
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The finger stays down for two ticks and up for one, so that press and release fall
            // in different frames and successive taps stay apart.
            Input::PushFingerDown({540, 960});
            Tick(2);
            Input::PushFingerUp();
            Tick();
        }
    }
    bool Running() const { return lesson->IsActiveAndEnabled(); }

    LocalPlatform platform;
    Ref<DefaultBattleGUI> hud;
    Ref<DefaultGameTutorial> lesson;
};

TEST_F(GameTutorialTest, FiveTapsStartTheFirstFightAndTheLessonIsNotGivenTwice) {
    Begin(GamePlay::VersusMode);
    ASSERT_TRUE(Running());
    EXPECT_TRUE(GameConstants::isTutorial);
    EXPECT_FALSE(hud->startBtn->IsActive());
    EXPECT_TRUE(lesson->touchData[0].tutorialPointer->IsActive());
    // He stands still while the player finds out how to punch.
    EXPECT_FALSE(Vexa::GetCPU(2));
    RunFor(5);
    EXPECT_EQ(Vexa::GetControlsScript(1)->currentLifePoints(), config.characters[0].lifePoints);

    // The five taps divide as 1 + 3 + 1: the first moves the pointer on to the second spot, the
    // fourth takes the tapping pointer away, and the fifth ends the touch part.
    Tap();
    EXPECT_FALSE(lesson->touchData[0].tutorialPointer->IsActive());
    EXPECT_TRUE(lesson->touchData[1].tutorialPointer->IsActive());
    EXPECT_TRUE(lesson->tappingPointer->IsActive());
    EXPECT_FALSE(Vexa::GetCPU(2));
    Tap(3);
    EXPECT_FALSE(lesson->tappingPointer->IsActive());
    EXPECT_TRUE(lesson->isTouchTutorial);

    Tap();
    EXPECT_FALSE(lesson->isTouchTutorial);
    EXPECT_FALSE(lesson->touchData[1].tutorialPointer->IsActive());
    RunFor(0.6f);
    // The value 2 marks the lesson as given. It is stored here, in the fight, and it is what makes
    // the second Begin below skip the lesson.
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Tutorial), 2);
    EXPECT_EQ(GameConstants::GetPref("AppOpenCheck_"), 1);
    EXPECT_FALSE(GameConstants::isTutorial);
    EXPECT_FALSE(lesson->IsEnabled());
    EXPECT_TRUE(Vexa::GetCPU(2));
    EXPECT_TRUE(hud->simpleBattleGUI->IsActive());
    // No card is pointed at in a fight.
    EXPECT_FALSE(hud->tutorialObj->IsActive());

    Begin(GamePlay::VersusMode);
    EXPECT_FALSE(GameConstants::isTutorial);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(hud->startBtn->IsActive());
}

TEST_F(GameTutorialTest, AtTheBagTheTapsGoOnUntilACardCanBeBoughtThenPointAtEachCardAndTheFight) {
    GameConstants::SetIntPref(integerPref::Coins, 0);
    Begin(GamePlay::MainMenu);
    ASSERT_TRUE(Running());
    // Eight taps are more than the five that suffice in a fight. Without coins the touch part
    // stays open, and one more tap closes it once there are 300.
    Tap(8);
    EXPECT_TRUE(lesson->isTouchTutorial);
    EXPECT_FALSE(hud->tutorialObj->IsActive());

    GameConstants::SetIntPref(integerPref::Coins, 300);
    Tap();
    EXPECT_FALSE(lesson->isTouchTutorial);
    EXPECT_TRUE(hud->tutorialObj->IsActive());
    RunFor(0.4f);
    EXPECT_TRUE(hud->updateText->IsActive());
    EXPECT_FALSE(hud->playButton->IsActive());

    // Buying is imitated by raising the stored level to 2. With two of the three cards bought the
    // play button still has to stay hidden; power, the last, brings it out.
    for (const integerPref stat : {integerPref::Stamina_Level_, integerPref::Income_Level_}) {
        GameConstants::SetIntPref(stat, 2);
        RunFor(0.4f);
        EXPECT_TRUE(hud->tutorialObj->IsActive());
        EXPECT_FALSE(hud->playButton->IsActive());
    }
    GameConstants::SetIntPref(integerPref::Power_Level_, 2);
    // The purchase is seen at the end of one frame, and answered in the next.
    Tick(2);
    EXPECT_TRUE(lesson->fightBtnShown);
    EXPECT_TRUE(hud->playButton->IsActive());
    EXPECT_FALSE(hud->updateText->IsActive());
    RunFor(0.6f);
    EXPECT_TRUE(hud->playBtnFinger->IsActive());
    // The lesson ends in the fight that the button starts.
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Tutorial), 0);
}

TEST_F(GameTutorialTest, ACardBoughtBeforeTheDimIsPassedOverAndTheOthersComeOneAtATime) {
    GameConstants::SetIntPref(integerPref::Coins, 300);
    GameConstants::SetIntPref(integerPref::Income_Level_, 2);
    Begin(GamePlay::MainMenu);
    ASSERT_TRUE(Running());
    Tap(5);
    // Every later check is about the cards, which come only after the taps, so the test stops here
    // if the taps have not finished.
    ASSERT_FALSE(lesson->isTouchTutorial);
    // The bubble stands over the card it points at: stamina on the right, power on the left.
    const auto bubble = [&] { return hud->updateText->Get<RectTransform>()->anchoredPosition.x; };
    RunFor(0.4f);
    EXPECT_TRUE(hud->updateText->IsActive());
    EXPECT_GT(bubble(), 0);

    // With stamina bought, the bubble goes from the right straight to the left. Income, at level 2
    // since before the lesson, gets no turn in between.
    GameConstants::SetIntPref(integerPref::Stamina_Level_, 2);
    RunFor(0.4f);
    EXPECT_TRUE(hud->updateText->IsActive());
    EXPECT_LT(bubble(), 0);
    EXPECT_FALSE(hud->playButton->IsActive());

    GameConstants::SetIntPref(integerPref::Power_Level_, 2);
    Tick(2);
    EXPECT_TRUE(hud->playButton->IsActive());
}

TEST_F(GameTutorialTest, APlayerWithPowerAlreadyBoughtGoesStraightToTheFightButton) {
    GameConstants::SetIntPref(integerPref::Power_Level_, 3);
    Begin(GamePlay::MainMenu);
    ASSERT_TRUE(Running());
    EXPECT_TRUE(lesson->fightBtnShown);
    EXPECT_FALSE(lesson->isTouchTutorial);
    EXPECT_TRUE(hud->playButton->IsActive());
    EXPECT_TRUE(lesson->fightButtonLine->IsActive());
    EXPECT_FALSE(lesson->touchData[0].tutorialPointer->IsActive());
    Tap(6);
    // The taps are not even counted, so they cannot bring the touch part back behind the fight
    // button.
    EXPECT_EQ(lesson->touchCount, 0);

    // In a fight there is no button to go to, so the taps come first whatever was bought.
    Begin(GamePlay::VersusMode);
    EXPECT_TRUE(lesson->isTouchTutorial);
    EXPECT_TRUE(lesson->touchData[0].tutorialPointer->IsActive());
}

TEST_F(GameTutorialTest, TheDebugPanelsFightGivesTheLessonAgain) {
    GameConstants::SetIntPref(integerPref::Tutorial, 2);
    // An empty league makes the start fail. The stored 2 must survive that, or the lesson would
    // fall due again without a fight to give it in.
    Vexa::leagueOpponents[Leagues::Beginner].clear();
    DefaultGameTutorial::StartTutorialFight();
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("There is nobody to fight."));
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Tutorial), 2);

    Vexa::leagueOpponents[Leagues::Beginner] = {config.characters[1]};
    DefaultGameTutorial::StartTutorialFight();
    EXPECT_EQ(Vexa::gamePlay, GamePlay::VersusMode);
    // With somebody to fight, the same call makes the lesson due again although it had been marked
    // as given.
    EXPECT_TRUE(DefaultGameTutorial::IsDue());
}

}  // namespace
}  // namespace brawn
