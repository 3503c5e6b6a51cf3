/*
 * Runs whole matches with the battle display attached and checks what it shows, says and pays, and
 * which screen follows the fight. Begin ends any running match, starts a new one and fetches its
 * display, so the helpers that hit, stun or end a fight need it to have run first. The helpers set
 * life or raise the game's own events instead of playing out moves, and the clock is then stepped
 * so the display can react. Game mode and challenges live in static state and are set before
 * Begin.
 */
#include "battles/fight/default_battle_gui.h"
#include "content/fight/move_set.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/fight/controls_script.h"
#include "framework/widgets/revive_countdown.h"
#include "platform/local/local_platform.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class BattleGUITest : public HubTest {
protected:
    // The display and the follow-up screens go into the configuration before a match starts. The
    // blank ones carry names that ScreenName can report later.
    BattleGUITest() {
        GameGUI& gui = config.gameGUI;
        gui.battleGUI = BattleGUITemplate();
        gui.versusModeAfterBattleScreen = Blank("Win");
        gui.versusModeAfterBattleLoseScreen = Blank("Lose");
        gui.playerSelectionScreen = Blank("Selection");
        gui.challangePassedScreen = Blank("Passed");
        gui.challangeFailedScreen = Blank("Failed");
        config.moveSet = FighterMoves();
        // The first fight's lesson has its own tests.
        GameConstants::SetIntPref(integerPref::Tutorial, 2);
    }

    /// A new match in which nobody moves by itself.
    void Begin(GamePlay kind = GamePlay::VersusMode) {
        // Lets a test call Begin in a loop, as each round clears away the match before it.
        Vexa::EndGame();
        StartMatch(kind);
        hud = Vexa::battleGUI->Owner().Get<DefaultBattleGUI>();
        // Only a versus match waits four seconds and is then started by hand; other kinds return
        // straight away.
        if (kind == GamePlay::VersusMode) {
            RunFor(4);
            hud->StartFight();
        }
        Vexa::SetCPU(2, false);
    }
    static ControlsScript& Fighter(int player) { return *Vexa::GetControlsScript(player); }
    const MoveInfo& Move(const char* name) const { return *config.moveSet.Find(name); }
    // Raises the hit event with the first hit of the jab. Nothing here plays the move or lowers
    // life, so only the listeners' response is tested.
    void HitBy(int player) { Vexa::OnHit.Raise(Move("Jab").hits[0], Move("Jab"), Fighter(player)); }
    void Stun(int victim) {
        // One life point is left before the blow lands. Players are 1 and 2, so 3 - victim names
        // the other one.
        Fighter(victim).SetLifePoints(1);
        HitBy(3 - victim);
    }
    void EndWith(int winner) {
        Vexa::FireGameEnds(&Fighter(winner), &Fighter(3 - winner));
        // Time for the follow-up screen to come up, which tests read right after this call.
        RunFor(5);
    }
    // Counts the log lines equal to this text, trailing space included; a changed message would
    // make the count zero.
    std::ptrdiff_t Defeats() const { return std::ranges::count(logged, "opponent win called "); }

    LocalPlatform platform;
    Ref<DefaultBattleGUI> hud;
};

TEST_F(BattleGUITest, ShownLifeChasesTheRealOne) {
    Begin();
    // The shown value passes 250 after half a second and stops at 200 without overshooting. On the
    // way back it covers 180 in 0.2 seconds, which is 900 a second.
    Fighter(1).SetLifePoints(200);
    RunFor(0.5f);
    EXPECT_NEAR(hud->player1.targetLife, 250, 1);
    RunFor(0.5f);
    EXPECT_EQ(hud->player1.targetLife, 200);
    Fighter(1).SetLifePoints(500);
    RunFor(0.2f);
    EXPECT_NEAR(hud->player1.targetLife, 380, 1);
}

TEST_F(BattleGUITest, TheAnnouncerSaysOneCallAtATimeAndACallOnceWhileItIsHeard) {
    Begin();
    const LanguageOptions& texts = config.selectedLanguage;
    // Asks for the playing voices afresh on each call, so it can be used again after every event.
    const auto said = [&] { return hud->announcerVoice->Voices(); };
    // Asked again and again, as a combo asks at every blow: the call goes on from where it was.
    for (int blow = 0; blow < 3; ++blow) {
        Vexa::OnNewAlert.Raise(texts.firstHit, &Fighter(1));
        RunFor(0.1f);
    }
    ASSERT_EQ(said().size(), 1u);
    // Three alerts 0.1 seconds apart leave the clip at 0.3; a restart at each alert would leave it
    // near 0.1.
    EXPECT_NEAR(said()[0].seconds, 0.3, 0.02);
    // Once it has been said it may be said again.
    RunFor(0.3f);
    Vexa::OnNewAlert.Raise(texts.firstHit, &Fighter(1));
    ASSERT_EQ(said().size(), 1u);
    // Position zero shows a new playback and not the tail of the earlier one.
    EXPECT_EQ(said()[0].seconds, 0);

    // A knock-out in the same breath as another call is said in its place.
    Vexa::OnNewAlert.Raise(texts.counterHit, &Fighter(1));
    Vexa::OnNewAlert.Raise(texts.ko, &Fighter(1));
    ASSERT_EQ(said().size(), 1u);
    EXPECT_EQ(hud->announcerVoice->clip, hud->announcer.ko);

    // Lets the knock-out call finish, so that a voice found below could only come from the alert
    // raised with sound off.
    RunFor(1.5f);
    Vexa::SetSoundFX(false);
    Vexa::OnNewAlert.Raise(texts.ko, &Fighter(1));
    EXPECT_TRUE(said().empty());
}

TEST_F(BattleGUITest, AMeterPastHalfBoostsDamageAndPay) {
    Begin(GamePlay::MainMenu);
    // Read once before the first hit, so that the boosted pay is measured against the plain
    // income.
    const int income = GameConstants::GetIncome();
    for (int hit = 1; hit <= 7; ++hit) {
        const int before = GameConstants::GetIntPref(integerPref::Coins);
        HitBy(1);
        // With an income of 10, hits one to five pay 10 and the sixth pays 12, as the cast drops
        // the fraction. The raised damage is seen one hit later, from the seventh.
        EXPECT_EQ(GameConstants::GetIntPref(integerPref::Coins) - before,
                  static_cast<int>(income * (hit > 5 ? 1.25f : 1)));
        EXPECT_EQ(Fighter(1).myInfo.baseDamage, GameConstants::GetDamage() * (hit > 6 ? 1.25f : 1));
    }
    RunFor(2);
    EXPECT_FALSE(hud->comboBar->IsActive());
}

TEST_F(BattleGUITest, TheNumbersOfAFlurryNeverPrintOverEachOtherNorOffTheScreen) {
    Begin();
    const Rect screen{Vec2{0}, Screen::Size()};
    const int life = static_cast<int>(Fighter(2).currentLifePoints());
    RunFor(1.5f);
    // Blows of one amount on a fighter who stands still, faster than a number takes to rise.
    for (int blow = 1; blow <= 12; ++blow) {
        // Life is set from the starting value, not from the current one. Twelve blows take 480 in
        // all, so the fighter needs more than that at the start to stay up.
        Fighter(2).SetLifePoints(life - 40 * blow);
        for (int tick = 0; tick < 5; ++tick) {
            Tick();
            std::vector<UiInspection::TextBox> shown;
            for (UiInspection::TextBox& box : UiInspection::TextBoxes(Camera::Current())) {
                // Boxes that have faded out fully are skipped, as they can no longer clash with
                // anything visible.
                if (box.text == "-40" && box.alpha > 0) shown.push_back(box);
            }
            // From the tick after the blow, when its number has started.
            if (tick > 0) {
                ASSERT_FALSE(shown.empty()) << "blow " << blow;
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // A box equal to its own overlap with the screen lies wholly inside it.
                ASSERT_EQ(shown[i].ink.Intersection(screen), shown[i].ink) << "blow " << blow;
                // Starting after i compares each pair once and never a box with itself.
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    ASSERT_FALSE(shown[i].ink.Overlaps(shown[j].ink)) << "blow " << blow << ", tick " << tick;
            }
        }
    }
}

TEST_F(BattleGUITest, TheFiveFinishersTakeTurnsAndNoneIsTheOneThatTheVideoBuys) {
    // Six fights for five finishers: the sixth must show button 0 again, which proves that the
    // turn is kept from match to match and wraps.
    for (int fight = 0; fight < 6; ++fight) {
        Begin();
        Stun(2);
        RunFor(1.6f);
        EXPECT_TRUE(config.lockInputs);
        // Only the fifth finisher sets this flag, and the sixth fight has to find it cleared.
        EXPECT_EQ(GameConstants::isFarCombo, fight == 4);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(hud->regularCombo[i]->IsActiveInHierarchy(), i == fight % 5);
        hud->regularCombo[fight % 5]->Get<Button>()->Click();
        ASSERT_TRUE(Fighter(1).currentMove());
        // Entry 0 of comboMoves is the one kept apart; no regular button may start it.
        EXPECT_NE(Fighter(1).currentMove()->moveName, hud->comboMoves[0]) << "fight " << fight;
    }
}

TEST_F(BattleGUITest, NoComboCountShowsUnderTheFinishingRibbonButTheFinisherCounts) {
    Begin();
    const std::string& combo = config.selectedLanguage.combo;
    Stun(2);
    RunFor(1.6f);
    ASSERT_TRUE(hud->comboParent->IsActive());
    Vexa::OnNewAlert.Raise(combo, &Fighter(1));
    // The ribbon is up and no finisher has started, so the alert must leave no text.
    EXPECT_EQ(hud->player1GUI.alert.text->text, "");

    // Once the finisher is under way the very same alert gets through.
    hud->PlayPlayerCombo(0);
    Vexa::OnNewAlert.Raise(combo, &Fighter(1));
    EXPECT_NE(hud->player1GUI.alert.text->text, "");
}

TEST_F(BattleGUITest, TheReviveClockWaitsUntilTheCardCanBeRead) {
    Begin();
    Stun(1);
    const ReviveCountdown& offer = *hud->revivePanel;
    RunFor(ReviveCountdown::kAnswersAfter - 0.1f);
    EXPECT_FALSE(offer.answers->IsActive());
    // The two waits add up to exactly kSettleSeconds, the moment at which the button answers and
    // the six-second clock still stands at its start.
    RunFor(ReviveCountdown::kSettleSeconds - ReviveCountdown::kAnswersAfter + 0.1f);
    EXPECT_TRUE(offer.reviveButton->IsInteractable());
    EXPECT_EQ(offer.filler->FillAmount(), 0);
    EXPECT_EQ(offer.secondsLeft->text, "6");
    RunFor(2.5f);
    EXPECT_NEAR(offer.filler->FillAmount(), 2.5f / 6, 0.01f);
    // After 2.5 of the 6 seconds, 3.5 remain and the label reads 4.
    EXPECT_EQ(offer.secondsLeft->text, "4");
    // Brings the clock to 5.9 seconds, just short of the end; the next 0.2 seconds carry it past 6
    // and log the defeat.
    RunFor(3.4f);
    EXPECT_EQ(Defeats(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Defeats(), 1);
}

TEST_F(BattleGUITest, ARefusedReviveLosesOnceAndALateOneIsNotOffered) {
    Begin();
    Stun(1);
    // At 5.1 seconds, with 0.9 left, a revive is still possible. At 5.3 it is not, although the
    // clock has not yet run out.
    RunFor(ReviveCountdown::kSettleSeconds + 5.1f);
    EXPECT_TRUE(hud->revivePanel->CanRevive());
    RunFor(0.2f);
    EXPECT_FALSE(hud->revivePanel->CanRevive());
    hud->revivePanel->Refuse();
    // A revive after the refusal must change nothing, and the long wait gives the clock time to
    // run out, which must not log a second defeat.
    hud->RevivePlayer();
    RunFor(15);
    EXPECT_EQ(Defeats(), 1);
    EXPECT_EQ(ScreenName(), "Lose");
}

TEST_F(BattleGUITest, ThereIsOneReviveInAFight) {
    Begin();
    Stun(1);
    hud->RevivePlayer();
    // A revive brings back 500 life points and hands the controls back.
    EXPECT_EQ(Fighter(1).currentLifePoints(), 500);
    EXPECT_FALSE(config.lockInputs);
    Stun(1);
    EXPECT_FALSE(hud->revivePanel->CanRevive());
    RunFor(15);
    // The second fall loses the fight as a first one would.
    EXPECT_EQ(Defeats(), 1);
    EXPECT_EQ(ScreenName(), "Lose");
}

TEST_F(BattleGUITest, TheGameModeChoosesTheScreenAfterTheBattle) {
    // A lost fight in levels mode leads back to the selection. A challenge needs both the win and
    // its condition: the last row meets the condition, loses, and still fails.
    const struct {
        GameMode mode;
        int winner;
        bool challengeMet;
        const char* screen;
    } cases[] = {{GameMode::LevelsMode, 1, false, "Win"},
                 {GameMode::LevelsMode, 2, false, "Selection"},
                 {GameMode::Challanges, 1, true, "Passed"},
                 {GameMode::Challanges, 1, false, "Failed"},
                 {GameMode::Challanges, 2, true, "Failed"}};
    for (const auto& each : cases) {
        Vexa::gameMode = each.mode;
        Vexa::challangeType = {{.challangeType = ChallangesType::Health, .status = each.challengeMet}};
        Begin();
        EndWith(each.winner);
        EXPECT_EQ(ScreenName(), each.screen);
    }
}

TEST_F(BattleGUITest, ChallengesCountOnlyThePlayersMovesAndLeaveNoClockBehind) {
    Vexa::gameMode = GameMode::Challanges;
    // Jumps and kicks begin at the number still required, whereas the timer begins as met and can
    // be lost.
    Vexa::challangeType = {
        {.challangeType = ChallangesType::Jumps, .challangeCondition = 2},
        {.challangeType = ChallangesType::Kicks, .challangeCondition = 2},
        {.challangeType = ChallangesType::Timer, .challangeCondition = 90, .status = true}};
    Begin();
    // The round gets ten seconds more than the 90 that the challenge asks for.
    EXPECT_EQ(config.roundOptions.timer, 100);
    // Both players make the same moves, so counting the opponent's as well would show: the kick
    // condition would drop from 2 to 0 and not to 1.
    for (const int player : {1, 2}) {
        Vexa::OnMove.Raise(Move("Kick"), Fighter(player));
        for (const auto move :
             {BasicMoveReference::jumpBack, BasicMoveReference::moveBack, BasicMoveReference::jumpForward}) {
            Vexa::OnBasicMove.Raise(move, Fighter(player));
        }
    }
    // Eleven seconds from 100 leave less than 90, which clears the timer's status.
    RunFor(11);
    EndWith(1);
    EXPECT_TRUE(Vexa::challangeType[0].status);
    EXPECT_EQ(Vexa::challangeType[1].challangeCondition, 1);
    EXPECT_FALSE(Vexa::challangeType[2].status);
    Vexa::EndGame();
    // Ending the match has to switch the round timer off again, or it would carry over into the
    // next fight.
    EXPECT_FALSE(config.roundOptions.hasTimer);
}

}  // namespace
}  // namespace brawn
