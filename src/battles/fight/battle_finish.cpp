// The end of a fight: the freeze at one life point, the finishing moves, the revive and the way on.

#include "battles/fight/default_battle_gui.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/character/expressions_manager.h"
#include "framework/config/global_info.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/fight/replay_mode.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/revive_countdown.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {

namespace {

constexpr float kFinishButtonsDelay = 1.5f;
/// For a player who has used the revive up: the fight is lost as any other, only a little later.
constexpr float kSecondDefeatDelay = 3;
constexpr int kOpponentComboCount = 2;

// The stun effect and the face are each optional on a character, and a fighter with neither is
// left as he is.
void ShowStun(const ControlsScript& fighter, bool stunned) {
    const auto* effects = fighter.character->Get<ParticleEffectsPlayer>();
    if (effects && effects->stunEffect) effects->stunEffect->SetActive(stunned);
    if (const auto* faces = fighter.character->Get<ExpressionsManager>()) faces->cryExp->SetActive(stunned);
}

/// A finishing move and a revive belong to the live fight. A playback on show hands the fight back first: its
/// end would put back the fight from before it, undoing the move and leaving the fight frozen at one life
/// point with its buttons gone.
void EndPlayback() {
    if (Vexa::replayMode) Vexa::replayMode->Stop();
}

std::string FightNumber() {
    return std::to_string(GameConstants::GetIntPref(integerPref::FightNumber));
}

// Counts a win once for each fight number. With the number at 7 it sets FightWin7, logs the win
// for level 7 and moves the number on to 8. The number is read before it is raised, so the key and
// the event both name the fight just won. If the key is already set, nothing is logged and the
// number stays.
void RecordWin() {
    const std::string level = FightNumber();
    if (GameConstants::GetPref("FightWin" + level) != 0) return;
    GameConstants::SetPref("FightWin" + level, 1);
    GameAnalyticsManager::LogEvent("FightMode_Level_Win_" + level);
    Log::Info("Fight Win:{}", level);
    GameConstants::AddToIntPref(integerPref::FightNumber, 1);
}

void OpenVersusResult(bool won) {
    if (won) {
        GameAnalyticsManager::LogLevelSuccess("FightMode", GameConstants::currentLevel);
        Vexa::StartVersusModeAfterBattleScreen();
    } else {
        GameAnalyticsManager::LogLevelFailed("FightMode", GameConstants::currentLevel);
        Vexa::StartVersusModeAfterBattleLoseScreen();
    }
}

void OpenLevelResult(bool won) {
    if (const auto profile = PlayerDifficulityProfile::_instance) {
        won ? profile->IncreaseWinStreak() : profile->IncreaseLoseStreak();
    }
    won ? Vexa::StartVersusModeAfterBattleScreen() : Vexa::StartPlayerSelectionMenu();
}

// Passing takes a won fight and every listed challenge met. With an empty list all_of is true, so
// the passed menu opens whatever the result.
void OpenChallengeResult(bool won) {
    const auto passed = [won](const ChallangeInfo& challenge) { return won && challenge.status; };
    if (std::ranges::all_of(Vexa::challangeType, passed)) return Vexa::StartChallangePassedMenu();
    Log::Info("challange failed");
    Vexa::StartChallangeFailedMenu();
}

}  // namespace

void PluginCallbackManager::PlayAdCombo() {
    PayOnce(&DefaultBattleGUI::PlayRewardCombo, "RA_ComboUsed");
}

void PluginCallbackManager::RevivePlayer() {
    PayOnce(&DefaultBattleGUI::RevivePlayer, "RA_PlayerRevived");
}

// Holds the fight still while its end is decided. A downed opponent brings up the finishers, while
// a downed player gets the revive panel, or a delayed defeat if the revive is spent. RevivePlayer
// undoes this state piece by piece, so anything more that is frozen here needs its opposite there.
void DefaultBattleGUI::Freeze(ControlsScript& victim) {
    victim.SetBasicMoveAnimation(BasicMoveReference::idle, "idle_3");
    ShowStun(victim, true);
    // Holds a player number, with 0 for nobody down.
    knockedOut_ = victim.playerNum;
    endGameCondition = true;
    Vexa::config.lockInputs = true;
    Vexa::SetCPU(2, false);
    if (victim.playerNum == 2) {
        StartCoroutine(OfferFinishers());
        Announce(announcer.finishIt);
    } else if (hasRevived) {
        Invoke(&DefaultBattleGUI::OpponentWin, kSecondDefeatDelay);
    } else {
        ShowSaveMePanel();
    }
}

// Shows the ribbon at once and the buttons a moment later. Needs at least one entry in
// regularCombo, since the turn is taken modulo their count.
Routine DefaultBattleGUI::OfferFinishers() {
    const int count = static_cast<int>(regularCombo.size());
    // A reference to the shared index, not a copy, so that the step at the end carries over to the
    // next fight.
    int& turn = GameConstants::comboIndex;
    // The last button in the list is the one whose move is seen from afar. With five buttons that
    // is turn 4.
    GameConstants::isFarCombo = turn == count - 1;
    // The buttons share one place on the panel, so just the one whose turn it is may be active.
    for (int i = 0; i < count; ++i) regularCombo[i]->SetActive(i == turn);
    // The last combo's count would peek out from under the ribbon.
    for (PlayerGUI* gui : {&player1GUI, &player2GUI}) {
        // The timer alone would leave the text up until the next step. Clearing both takes it away
        // at once.
        gui->alert.timer = 0;
        gui->alert.text->text.clear();
    }
    comboParent->SetActive(true);
    co_await Seconds(kFinishButtonsDelay);
    comboPanel->SetActive(true);
    // The turn moves on only once the buttons have been put up. With five of them, 4 is followed
    // by 0.
    turn = (turn + 1) % count;
}

// The common way into a finishing move for both sides. Hiding the panel does more than tidy the
// screen: PlayRewardCombo reads it as the sign that a finisher can still be chosen. The move
// number is an index into comboMoves, and at() throws for one outside it.
void DefaultBattleGUI::CastFinisher(ControlsScript& attacker, int moveNum) {
    EndPlayback();
    comboParent->SetActive(false);
    comboPanel->SetActive(false);
    attacker.CastMove(Vexa::config.moveSet.Find(comboMoves.at(moveNum)), true, true);
    // The stun is on the one who takes the move, not on the attacker.
    ShowStun(*attacker.opControlsScript, false);
}

void DefaultBattleGUI::PlayPlayerCombo(int moveNum) {
    CastFinisher(*player1.controlsScript, moveNum);
}

void DefaultBattleGUI::PlayComboOnAd() {
    Counter.ShowAdFor(PluginCallbackManager::PlayAdCombo, this);
}

void DefaultBattleGUI::PlayRewardCombo() {
    // The payment arrives some time after the video was asked for. If a finisher has been cast
    // meanwhile, the panel is gone and a second one must not follow.
    if (!comboPanel->IsActive()) return;
    Vexa::PlayRewardButtonSound();
    GameConstants::isFarCombo = true;
    sharedAssets->SetActive(false);
    // Entry 0 of comboMoves is the move set aside for the video, which is why isFarCombo is set
    // above whatever the turn was.
    CastFinisher(*player1.controlsScript, 0);
}

void DefaultBattleGUI::ShowSaveMePanel() {
    revivePanel->Show();
}

void DefaultBattleGUI::ShowAdForRevive() {
    if (revivePanel->CanRevive()) Counter.ShowAdFor(PluginCallbackManager::RevivePlayer, this);
}

void DefaultBattleGUI::RevivePlayer() {
    // Once the opponent's finishing move has begun there is no way back.
    if (!revivePanel->Owner().IsActive()) return;
    EndPlayback();
    ControlsScript& fighter = *player1.controlsScript;
    // Full life, not the single point at which the fight was frozen.
    fighter.SetLifePoints(fighter.myInfo.lifePoints);
    fighter.SetBasicMoveAnimation(BasicMoveReference::idle, "idle");
    ShowStun(fighter, false);
    knockedOut_ = 0;
    endGameCondition = false;
    Vexa::config.lockInputs = false;
    Vexa::SetCPU(2, true);
    // From now on Freeze skips the panel and goes to OpponentWin after a delay, so a HUD grants
    // one revive.
    hasRevived = true;
    revivePanel->Hide();
    Vexa::PlayRewardButtonSound();
}

void DefaultBattleGUI::OpponentWin() {
    Log::Info("opponent win called ");
    GameConstants::PointAtActivity = true;
    GameAnalyticsManager::LogEvent("FightMode_Level_Lose_" + FightNumber());
    // Hidden before the move is cast. RevivePlayer checks that the panel is active, so a payment
    // that comes in later no longer changes the outcome.
    revivePanel->Hide();
    PlayOppCombo();
    Announce(announcer.warning);
}

void DefaultBattleGUI::PlayOppCombo() {
    CastFinisher(*player2.controlsScript, Random::Range(0, kOpponentComboCount));
}

void DefaultBattleGUI::OnGameEnd(ControlsScript& winner, ControlsScript& loser) {
    BattleGUI::OnGameEnd(winner, loser);
    GameConstants::winner = winner.playerNum;
    GameConstants::loser = loser.playerNum;
    // Freeze may have switched the second fighter's CPU off, and it is handed back here for
    // whatever comes next.
    Vexa::SetCPU(2, true);
    if (Vexa::cameraScript) {
        Vexa::cameraScript->isKOMove = false;
        Vexa::cameraScript->isWinnerCelebration = true;
    }
    Log::Info("end game condition changed here");
    GameConstants::PointAtActivity = false;
    if (player1.winner) RecordWin();

    const MoveInfo* outro = Vexa::config.moveSet.Find("Outro");
    // The division drops the rest: at 60 ticks a second, an outro of 150 frames gives 2 seconds,
    // not 2.5. Without an outro the wait is 0.
    const int wholeSeconds = outro ? outro->totalFrames / Time::kTicksPerSecond : 0;
    // The HUD may be destroyed before the delay is over, so the action holds a Ref and checks it
    // rather than capturing this.
    const auto open = [self = Ref<DefaultBattleGUI>{*this}] {
        if (self) self->OpenMenuAfterBattle();
    };
    Vexa::DelaySynchronizedAction(open, Fix64{wholeSeconds});
}

// Puts away both HUD groups, then picks the next screen by game mode. A mode without a case here
// goes back to the main menu.
void DefaultBattleGUI::OpenMenuAfterBattle() {
    simpleBattleGUI->SetActive(false);
    sharedAssets->SetActive(false);
    const bool won = player1.winner;
    switch (Vexa::gameMode) {
        case GameMode::StoryMode:
            return won ? Vexa::WonStoryModeBattle() : Vexa::StartStoryModeContinueScreen();
        case GameMode::VersusMode:
        case GameMode::ChallengeMode:
        case GameMode::PortraitMode: return OpenVersusResult(won);
        case GameMode::NetworkGame: return Vexa::StartOnlineModeAfterBattleScreen();
        case GameMode::LevelsMode: return OpenLevelResult(won);
        case GameMode::Challanges: return OpenChallengeResult(won);
        default: return Vexa::StartMainMenuScreen();
    }
}

}  // namespace brawn
