/*
 * Carries a match from the end of one round to the start of the next, or to its end. `EndRound`
 * picks a winner for `SetWinner`, which holds the fighters and then queues `NewRound`, starts the
 * cutscene that goes with a revive, or hands over to `ReviveFailed`. `NewRound` only waits and
 * fades; the reset itself is in `StartRound`, whose last step, `CastRound`, announces the round.
 * The waits are queued with the hub, so a match can be gone by the time a queued step runs.
 */
#include "framework/config/global_info.h"
#include "framework/effects/effects.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/camera_fade.h"
#include "framework/hub/vexa.h"
#include "framework/screens/vexa_screen.h"
#include "framework/ui_kit/style.h"
#include "framework/world/touch_controls.h"

namespace brawn {
namespace {

constexpr Fix64 kReviveDelay = Fix64::EN1;
/// Between rounds without a fade, and from a round's announcement to its first blow.
constexpr Fix64 kBreather = 2;
constexpr Fix64 kAnnouncement = 1;
constexpr Vec3 kConfettiPlace{0, 0, 3};

// The HUD may be absent, but the touch controls have to exist.
void ShowInterface(bool shown) {
    if (Vexa::battleGUI) Vexa::battleGUI->Owner().SetActive(shown);
    TouchControls::instance->Owner().SetActive(shown);
}

// A share makes fighters with different maximums comparable: 50 of 100 points (0.5) beats 60 of
// 200 (0.3). `lifePoints` must not be zero.
Fix64 LifeShare(const FighterState& fighter) {
    return fighter.currentLifePoints / fighter.lifePoints;
}

}  // namespace

// Fills the clock but leaves it paused, so that no time runs during the announcement.
void FluxCapacitor::SetTimer() {
    const RoundOptions& options = Vexa::config.roundOptions;
    fight_->state.hasTimer = options.hasTimer;
    fight_->state.timer = options.timer;
    fight_->state.timerPaused = true;
    Vexa::OnTimer.Raise(options.timer);
}

void FluxCapacitor::CastRound() {
    Vexa::newRoundCasted = true;
    Vexa::OnRoundBegins.Raise(Vexa::config.currentRound);
    if (Vexa::gamePlay == GamePlay::MainMenu) {
        // The menu has no announcement to wait for, so its fighters are let go at once.
        Vexa::config.lockInputs = Vexa::config.lockMovements = false;
    } else if (Vexa::config.currentRound > 1 || !Vexa::battleGUI) {
        // The first round waits for the HUD's start button.
        Vexa::DelaySynchronizedAction(Vexa::StartFight, kAnnouncement);
    }
}

void FluxCapacitor::EndRound() {
    // A round that is already over is not settled again, which would count a second win.
    if (!Vexa::p1ControlsScript || fight_->state.roundOver) return;
    FightState& state = fight_->state;
    for (const int player : {1, 2}) {
        fight_->Sim().CancelMove(player);
        Vexa::GetControlsScript(player)->ResetDrainStatus(true);
    }
    state.roundOver = true;
    // Equal shares go to player 1.
    SetWinner(*Vexa::GetControlsScript(LifeShare(state.Player(1)) >= LifeShare(state.Player(2)) ? 1 : 2));
}

void FluxCapacitor::SetWinner(ControlsScript& winner) {
    GlobalInfo& config = Vexa::config;
    fight_->state.roundOver = fight_->state.timerPaused = true;
    config.lockInputs = config.lockMovements = true;
    Vexa::newRoundCasted = false;
    ++winner.roundsWon;
    Vexa::OnRoundEnds.Raise(winner, *winner.opControlsScript);
    // A listener to the event above may have ended the match.
    if (!Vexa::p1ControlsScript) return;

    // With 3 rounds in total, one win leads to another round and the second goes on to the match's
    // end. In challenge mode one win is enough.
    if (winner.roundsWon <= config.roundOptions.totalRounds / 2 && !winner.challengeMode) {
        return Vexa::DelaySynchronizedAction([this] { NewRound(); }, config.roundOptions._newRoundDelay);
    }
    // Only a loss of player 1 in the levels can be revived, and `revived` is kept on the winner,
    // so a second decisive loss goes straight to `ReviveFailed`.
    const bool offerRevive =
        winner.playerNum == 2 && !winner.revived && Vexa::gameMode == GameMode::LevelsMode;
    if (!offerRevive || !config.gameGUI.outroCutscene) return ReviveFailed(winner);
    winner.revived = true;
    ShowInterface(false);
    Vexa::StartCutscene(config.gameGUI.outroCutscene);
}

void FluxCapacitor::NewRound() {
    if (!Vexa::p1ControlsScript) return;
    const GlobalInfo& config = Vexa::config;
    // Puts the normal speed back in case a knock-out's slow motion is still on.
    Vexa::DelaySynchronizedAction([] { Vexa::timeScale = Vexa::config.gameSpeed; }, 0);
    Fix64 wait = kBreather;
    if (config.roundOptions.resetPositions) {
        // Half of the fade goes out and half comes in: with a duration of 1, `StartRound` moves
        // the fighters after 0.5, when the screen is covered.
        wait = config.gameGUI.roundFadeDuration / 2;
        CameraFade::StartAlphaFade(config.gameGUI.screenFadeColor, CameraFade::Direction::Out,
                                   static_cast<float>(wait));
    }
    Vexa::DelaySynchronizedAction([this] { StartRound(); }, wait);
}

void FluxCapacitor::StartRound() {
    GlobalInfo& config = Vexa::config;
    FightState& state = fight_->state;
    // `ResetRound` moves the fighters, so the places that they may have to keep are copied first.
    const FightState before = state;
    ResetRound(state);
    // Must come before `CastRound`, which announces this number and treats round 1 differently.
    ++config.currentRound;
    for (const int player : {1, 2}) {
        if (!config.roundOptions.resetPositions) state.Player(player).x = before.Player(player).x;
        ControlsScript& fighter = *Vexa::GetControlsScript(player);
        if (const auto& stars = ParticleEffectsPlayer::On(*fighter.character).stunEffect)
            stars->SetActive(false);
        Vexa::OnLifePointsChange.Raise(static_cast<float>(fighter.currentLifePoints()), fighter);
    }
    SetTimer();
    Vexa::cameraScript->ResetCam();
    if (config.roundOptions.resetPositions) {
        CameraFade::StartAlphaFade(config.gameGUI.screenFadeColor, CameraFade::Direction::In,
                                   static_cast<float>(config.gameGUI.roundFadeDuration) / 2);
    }
    CastRound();
}

void FluxCapacitor::ActivateCharacters() {
    for (const Ref<ControlsScript>& fighter : {Vexa::p1ControlsScript, Vexa::p2ControlsScript}) {
        if (fighter) fighter->character->SetActive(true);
    }
}

void FluxCapacitor::ReviveSuccess(ControlsScript& winner) {
    // Takes back the win that `SetWinner` counted.
    --winner.roundsWon;
    ShowInterface(true);
    Vexa::DelaySynchronizedAction([this] { NewRound(); }, kReviveDelay);
    Vexa::DelaySynchronizedAction([this] { ActivateCharacters(); }, kReviveDelay);
    Vexa::ShowAlertMessage("Revived Bro", kit::IconSprite("heart"));
}

void FluxCapacitor::ReviveFailed(ControlsScript& winner, Fix64 /*timer*/) {
    // The match is decided once; later calls do nothing, so the game's end is not raised twice.
    if (fight_->matchWinner) return;
    fight_->matchWinner = winner.playerNum;
    winner.CastMove(Vexa::config.moveSet.Find("Outro"), true, true);
    if (winner.playerNum == 1)
        effects::PlayAt(effects::Confetti(), winner.Owner().Position() + kConfettiPlace);
    // `SetWinner` may have hidden these for the cutscene.
    TouchControls::instance->Owner().SetActive(true);
    Vexa::FireGameEnds(&winner, winner.opControlsScript.Get());
}

}  // namespace brawn
