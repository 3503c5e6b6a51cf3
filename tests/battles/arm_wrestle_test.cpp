/*
 * Plays arm-wrestling bouts through simulated touches and a stepped clock, and checks who wins,
 * what a win does to the level, and how the two bodies are posed. A test begins a bout for a
 * level, then either taps at a fixed rate until the bar reports the end or writes the fill amount
 * itself and lets time run. The bar is reached through a static instance, so one bout is torn down
 * before the next is built.
 */
#include "content/bouts/arm_wrestle.h"
#include "battles/arm_wrestle/game_manager.h"
#include "battles/arm_wrestle/tap_bar_controller.h"
#include "content/characters/opponents.h"
#include "support/hub_test.h"

namespace brawn::arm_wrestle {
namespace {

class ArmWrestleTest : public HubTest {
protected:
    /// Sets up a fresh bout and taps its prompt.
    void Begin(int level) {
        // A test may begin several bouts in a row; the old one has to be gone before Instance is
        // read for the new one. On the first call root is still empty.
        DestroyImmediate(root);
        config.ArmWrestleOppo = ArmWrestlers();
        Vexa::SetStage(config.stages.front());
        GameConstants::SetStatLevel(integerPref::ArmWreslteNumber, level);
        root = Instantiate(ArmWrestleTemplate());
        Tick(2);
        bar = TapBarController::Instance;
        bar->GameStart();
        RunFor(0.6f);
    }
    void PlayOut(int tapsPerSecond) {
        // Ends only when the bar clears gameStarted. The rate must be at least 1 and no higher
        // than kTicksPerSecond, or the integer division gives a zero divisor. At 60 ticks a
        // second, 5 taps fall on ticks 0, 12, 24 and so on.
        for (int tick = 0; bar->gameStarted; ++tick) {
            if (tick % (Time::kTicksPerSecond / tapsPerSecond) == 0) {
                Input::PushFingerDown({270, 400});
                Input::PushFingerUp();
            }
            Tick();
        }
    }

    Ref<GameObject> root;
    Ref<TapBarController> bar;
};

TEST(ArmWrestleOpponents, ComeInOrderAndThenRoundAgain) {
    // The rows fit level minus one below the count and level modulo the count from there on: 4
    // gives 3, 5 gives 0, 7 gives 2. Level 0 shares index 0 with level 1.
    for (const auto& [level, index] : {std::pair{0, 0}, {1, 0}, {4, 3}, {5, 0}, {7, 2}, {9, 4}}) {
        EXPECT_EQ(EnemyManager::BossIndex(level, 5), index) << level;
    }
}

TEST_F(ArmWrestleTest, HigherLevelsNeedFasterTaps) {
    const struct {
        int level, tapsPerSecond;
        // The fill on which the bar comes to rest: 100 is a win, 0 a loss. Five taps a second win
        // level 1 but lose level 15.
        float end;
    } cases[]{{1, 5, 100}, {1, 3, 100}, {1, 2, 0}, {1, 1, 0}, {15, 5, 0}, {15, 10, 100}};
    for (const auto& row : cases) {
        Begin(row.level);
        PlayOut(row.tapsPerSecond);
        EXPECT_EQ(bar->currentFillAmount, row.end) << row.level << " at " << row.tapsPerSecond;
    }
}

TEST_F(ArmWrestleTest, AHeldFingerPushesOnceAndATieLoses) {
    for (const auto& [value, end] : {std::pair{50.0f, 0.0f}, {50.01f, 100.0f}}) {
        Begin(1);
        const float before = bar->currentFillAmount;
        Input::PushFingerDown({270, 400});
        Tick(61);
        Input::PushFingerUp();
        // The net change over the hold is about -5.65, so keeping the finger down loses ground.
        EXPECT_NEAR(bar->currentFillAmount, before + 200.8f / 60 - 9, 0.01f);

        // With the drain off and no more taps, the written value stands until time runs out, and
        // then snaps to an end: exactly 50 goes to 0, 50.01 to 100.
        bar->decreaseRate = 0;
        bar->currentFillAmount = value;
        RunFor(8.5f);
        EXPECT_EQ(bar->currentFillAmount, end);
    }
}

TEST_F(ArmWrestleTest, ALevelWonBeforeDoesNotRaiseTheCounter) {
    config.gameGUI.versusModeAfterBattleScreen = Blank("Win");
    // The key ends in the level, so this marks level 2 as already won, and winning it again must
    // leave the level at 2.
    GameConstants::SetPref("ArmWrestleMode2", 1);
    Begin(2);
    PlayOut(10);
    RunFor(5);
    EXPECT_EQ(ScreenName(), "Win");
    EXPECT_EQ(LevelManager::Level(), 2);
    EXPECT_FALSE(root);
}

TEST_F(ArmWrestleTest, HandsStayLockedAndElbowsDownAllAlongTheBar) {
    Begin(1);
    bar->decreaseRate = 0;
    const GameObject& player = *root->GetInChildren<GameManager>()->player;
    const GameObject& enemy = *root->GetInChildren<EnemyManager>()->enemy;
    const auto grip = [](const GameObject& body) {
        // The offset is in the hand's own space; TransformPoint makes the two grips comparable in
        // the world.
        return body.Require("RightHand").TransformPoint({0.046f, -0.11f, 0});
    };
    // Samples 1, 8, 15 and on to 99, leaving out 0 and 100, where the bout is decided.
    for (float value = 1; value < 100; value += 7) {
        bar->currentFillAmount = value;
        RunFor(0.3f);
        EXPECT_THAT(grip(player), IsNear(grip(enemy), 0.12f)) << value;
        for (const GameObject* body : {&player, &enemy}) {
            EXPECT_NEAR(body->Require("RightForeArm").Position().y, 4.08f, 0.2f) << value;
        }
    }
}

}  // namespace
}  // namespace brawn::arm_wrestle
