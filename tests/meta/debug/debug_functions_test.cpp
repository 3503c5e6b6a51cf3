/*
 * Drives the debug panel's operations directly and checks their effect on the fight, the profile,
 * the interface and the panel itself. The fixture supplies the moves and blank screens a match
 * needs, and counts round ends and opened tools through callbacks. Tests that touch fighters start
 * a match first, except the one showing that the same operations do nothing without it. A separate
 * table covers the splitting of names into words.
 */
#include "meta/debug/debug_functions.h"

#include "content/fight/move_set.h"
#include "engine/ui/canvas.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/profile/game_constants.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class DebugPanel : public HubTest {
protected:
    DebugPanel() {
        config.moveSet = FighterMoves();
        config.gameGUI.battleGUI = Blank("Hud");
        config.gameGUI.outroCutscene = Blank("Defeat");
        Vexa::OnRoundEnds.Subscribe(*Vexa::fluxCapacitor,
                                    [this](ControlsScript&, ControlsScript&) { ++roundsEnded; });
    }

    DebugFunctions& Open() {
        Instantiate(DebugFunctionsTemplate({{"Tool", [this] { ++toolOpened; }}}));
        Tick();
        // Returns the registered instance rather than the object just instantiated, so a second
        // call while a panel is open yields the first one.
        return *DebugFunctions::instance;
    }
    void Fight() {
        BeginMatch();
        Vexa::StartFight();
    }
    static float Life(int player) {
        return static_cast<float>(Vexa::GetControlsScript(player)->currentLifePoints());
    }

    int roundsEnded = 0;
    int toolOpened = 0;
};

TEST_F(DebugPanel, FighterOperationsDoNothingWithoutAFight) {
    DebugFunctions& debug = Open();
    const bool cpu = Vexa::GetCPU(2);
    // Pointers to members let one loop run each operation. The frame after each call gives delayed
    // effects the chance to show before the checks.
    for (void (DebugFunctions::*operation)() :
         {&DebugFunctions::WinRound, &DebugFunctions::LoseRound, &DebugFunctions::MinHealth,
          &DebugFunctions::MinHealthOpponent, &DebugFunctions::MaxHealth, &DebugFunctions::MaxHealthOpponent,
          &DebugFunctions::SwitchAI}) {
        (debug.*operation)();
        Tick();
    }
    EXPECT_EQ(Vexa::GetCPU(2), cpu);
    EXPECT_EQ(roundsEnded, 0);
}

TEST_F(DebugPanel, WinAndLoseEndTheRoundForTheRightFighter) {
    // The first entry names std::pair; the element type is deduced from it and the second pair of
    // braces converts to it.
    for (const auto& [operation, winner] :
         {std::pair{&DebugFunctions::WinRound, 1}, {&DebugFunctions::LoseRound, 2}}) {
        Fight();
        DebugFunctions& debug = Open();
        (debug.*operation)();
        RunFor(0.5f);
        EXPECT_EQ(roundsEnded, 1) << "winner " << winner;
        // 3 - winner is the other fighter: 2 when player 1 wins, 1 when player 2 does.
        EXPECT_EQ(Life(3 - winner), 0);
        EXPECT_GT(Life(winner), 0);
        Vexa::EndGame();
        // The panel has to go before the next pass, or Open would hand back this one. The counter
        // is reset as well, so that each pass expects exactly one round end.
        Destroy(debug.Owner());
        roundsEnded = 0;
        Tick();
    }
}

TEST_F(DebugPanel, LivesGoToTenOrBackToFull) {
    Fight();
    DebugFunctions& debug = Open();
    debug.MinHealth();
    debug.MinHealthOpponent();
    EXPECT_EQ(Life(1), 10);
    EXPECT_EQ(Life(2), 10);
    debug.MaxHealth();
    EXPECT_EQ(Life(1), static_cast<float>(Vexa::GetControlsScript(1)->myInfo.lifePoints));
    // Still 10, which shows that MaxHealth heals player 1 alone; the opponent has an operation of
    // his own.
    EXPECT_EQ(Life(2), 10);
    debug.MaxHealthOpponent();
    EXPECT_EQ(Life(2), static_cast<float>(Vexa::GetControlsScript(2)->myInfo.lifePoints));

    const bool cpu = Vexa::GetCPU(2);
    debug.SwitchAI();
    EXPECT_NE(Vexa::GetCPU(2), cpu);
}

TEST_F(DebugPanel, ProfileOperations) {
    DebugFunctions& debug = Open();
    const int coins = GameConstants::GetIntPref(integerPref::Coins);
    debug.AddCoins();
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Coins), coins + 10000);

    const bool free = GameConstants::levelUnlockWithoutAd;
    debug.UnlockLevelWithoutAd();
    EXPECT_NE(GameConstants::levelUnlockWithoutAd, free);
    // The operation is a toggle, so a second call must bring back the starting value, whichever it
    // was.
    debug.UnlockLevelWithoutAd();
    EXPECT_EQ(GameConstants::levelUnlockWithoutAd, free);
}

TEST_F(DebugPanel, VideoModeSwapsTheGroupsAndTheWayBackLeavesBothShown) {
    DebugFunctions& debug = Open();
    auto& shown = CreateObject("Shown").Add<CanvasGroup>();
    auto& hidden = CreateObject("Hidden").Add<CanvasGroup>();
    hidden.alpha = 0;
    // One entry lists both groups: HideUI sets the shown one to 0 and the hidden one to 1.
    debug.referenceScripts = {{.hiddenCanvasGroups = {hidden}, .shownCanvasGroups = {shown}}};

    debug.HideUI();
    EXPECT_EQ(shown.alpha, 0);
    EXPECT_EQ(hidden.alpha, 1);
    EXPECT_TRUE(GameConstants::isVideoBuild);
    EXPECT_FALSE(debug.body->IsActive()) << "the panel would cover the film";

    debug.ResetUI();
    EXPECT_EQ(shown.alpha, 1);
    // The hidden group began at 0 but ends at 1: ResetUI makes both groups visible and does not
    // restore their earlier alpha.
    EXPECT_EQ(hidden.alpha, 1);
    EXPECT_FALSE(GameConstants::isVideoBuild);
}

TEST_F(DebugPanel, OneAtMostAndClosingForgetsIt) {
    DebugFunctions& debug = Open();
    debug.Fold(true);
    Open();
    // Compares addresses, so a replacement panel in the same state would fail.
    EXPECT_EQ(&*DebugFunctions::instance, &debug);
    EXPECT_TRUE(debug.body->IsActive()) << "opened again, it unfolds";

    // Set after the panel has opened, so the 0 read at the end can come only from closing it.
    GameConstants::SetPref("Debug", 1);
    debug.CloseDebug();
    Tick();
    EXPECT_FALSE(DebugFunctions::instance);
    EXPECT_EQ(GameConstants::GetPref("Debug"), 0);
}

TEST_F(DebugPanel, ReopenedAtStartItWaitsFolded) {
    // Stored before the panel exists, because it is at opening that the preference decides between
    // folded and unfolded.
    GameConstants::SetPref("Debug", 1);
    DebugFunctions& debug = Open();
    EXPECT_FALSE(debug.body->IsActive());
    debug.ToggleDebug();
    EXPECT_TRUE(debug.body->IsActive());
}

TEST_F(DebugPanel, AToolFoldsThePanelAndOpens) {
    DebugFunctions& debug = Open();
    // This is the panel's own Open, which takes a tool, not the fixture's helper. The tool runs
    // within the call, so no frame is needed before the count is read.
    debug.Open({"Tool", [this] { ++toolOpened; }});
    EXPECT_EQ(toolOpened, 1);
    EXPECT_FALSE(debug.body->IsActive());
}

TEST(SpacedName, SplitsWordsAtCapitalsAndNumbers) {
    // A run of capitals stays whole (UI), a number is parted from the words on both sides
    // (Finisher 2 Victim), and a leading capital gets no space before it. Without capitals or
    // digits, as in testpop, nothing is split.
    const std::pair<const char*, const char*> cases[] = {
        {"TestingButtons", "Testing Buttons"},
        {"WeaponMasterUI", "Weapon Master UI"},
        {"testpop", "testpop"},
        {"blockingHighPose", "blocking High Pose"},
        {"Finisher2Victim", "Finisher 2 Victim"},
        {"", ""},
    };
    for (const auto& [name, spaced] : cases) EXPECT_EQ(SpacedName(name), spaced) << name;
}

}  // namespace
}  // namespace brawn
