/*
 * Holds who fights whom and where, and builds, pauses and removes the match. The choices live in
 * `config` as copies; StartGame waits for the fade out, then _StartGame clears any earlier fight
 * and builds the new one under the root `gameEngine`. Inputs stay locked from there until
 * StartFight. FireGameEnds settles the result, while EndGame takes the objects down.
 */
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/config/challenge_info.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/fight/replay_mode.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/camera_fade.h"
#include "framework/hub/stage_light.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/loading_battle_screen.h"
#include "framework/screens/vexa_screen.h"
#include "framework/world/touch_controls.h"

namespace brawn {
namespace {

constexpr const char* kMainScene = "MainMenu";
constexpr Vec3 kSandboxStagePlace{52.1f, 2.1f, 47.6f};
constexpr int kSceneLoadSteps = 3;

// A stage is either a scene, loaded beside the main one, or a template put under the fight's root.
// The scene wins if both are given.
void BuildStage(const StageOptions& options, GameObject& root) {
    if (!options.stagePath.empty()) {
        Scenes::LoadAdditive(options.stagePath);
        // The new scene is made active some fight steps after the load was asked for. The action
        // holds its own copy of the path, since it runs after this function has returned.
        return Vexa::DelayLocalAction([path = options.stagePath] { Scenes::SetActive(path); },
                                      kSceneLoadSteps);
    }
    if (!options.prefab) return;
    Instantiate(options.prefab, &root, [&](GameObject& stage) {
        if (options.stageName != "SandBox") return;
        Log::Info("Sandbox stage");
        stage.SetPosition(kSandboxStagePlace);
    });
}

}  // namespace

// Defined here because the header only declares CharacterInfo, and a vector of it needs the whole
// type.
std::map<Leagues, std::vector<CharacterInfo>>& Vexa::leagueOpponents =
    PerRun<std::map<Leagues, std::vector<CharacterInfo>>>();

std::vector<ChallangeInfo>& Vexa::challangeType = PerRun<std::vector<ChallangeInfo>>();

void Vexa::SetPlayer1(const CharacterInfo& character) {
    config.player1Character = character;
}

void Vexa::SetPlayer2(const CharacterInfo& character) {
    config.player2Character = character;
    config.player2StandIn.reset();
}

void Vexa::SetPlayer2StandIn(const CharacterInfo& character) {
    config.player2StandIn = character;
}

void Vexa::SetStage(const StageOptions& options) {
    // The light is taken from the stored copy, not from the caller's object.
    ApplyLightOf(*(config.selectedStage = options));
}

// This points into `config`, so changes made through it reach the match's copy and not the
// character that was passed to SetPlayer1.
CharacterInfo* Vexa::GetPlayer1() {
    return config.player1Character ? &*config.player1Character : nullptr;
}

CharacterInfo* Vexa::GetPlayer2() {
    return config.player2Character ? &*config.player2Character : nullptr;
}

const CharacterInfo* Vexa::GetOpponentMet() {
    return config.player2StandIn ? &*config.player2StandIn : GetPlayer2();
}

const StageOptions* Vexa::GetStage() {
    return config.selectedStage ? &*config.selectedStage : nullptr;
}

const std::string& Vexa::GetCharacterID(int index) {
    return config.characters.at(index).characterID;
}

const CharacterInfo& Vexa::CurrentCharacter() {
    return config.characters.at(GameConstants::GetCurrentPlayer());
}

void Vexa::SetCPU(int playerNumber, bool cpuToggle) {
    if (VexaController* controller = GetController(playerNumber)) controller->isCPU = cpuToggle;
}

bool Vexa::GetCPU(int playerNumber) {
    return GetController(playerNumber) && GetController(playerNumber)->isCPU;
}

VexaController* Vexa::GetController(int playerNumber) {
    const bool exists = fluxCapacitor && (playerNumber == 1 || playerNumber == 2);
    // Player numbers start at 1 and the array at 0: player 2 is `controllers[1]`.
    return exists ? &fluxCapacitor->controllers[playerNumber - 1] : nullptr;
}

Ref<ControlsScript> Vexa::GetControlsScript(int playerNumber) {
    if (playerNumber == 1) return p1ControlsScript;
    return playerNumber == 2 ? p2ControlsScript : Ref<ControlsScript>{};
}

void Vexa::StartDeployedMatch() {
    switch (config.deploymentType) {
        case DeploymentType::TrainingMode: gameMode = GameMode::TrainingRoom; break;
        case DeploymentType::ChallengeMode: gameMode = GameMode::ChallengeMode; break;
        default: gameMode = GameMode::VersusMode;
    }
    if (!GetPlayer1()) return Log::Error("Player 1 Character Slot Empty");
    if (!GetPlayer2()) return Log::Error("Player 2 Character Slot Empty");
    if (!GetStage() && config.stages.empty()) return Log::Error("No stage found.");
    // SetStage is called even for a stage already chosen, to apply its light. The temporary copy
    // keeps it from being handed the slot that it overwrites.
    SetStage(StageOptions{GetStage() ? *GetStage() : config.stages.front()});
    gamePlay = GamePlay::VersusMode;
    StartGame(0);
}

void Vexa::PreloadBattle() {
    // Under an inactive parent a template loads its assets, but nothing in it wakes.
    GameObject& shelf = CreateObject("Preload").SetActive(false);
    if (config.preloadHitEffects) {
        const HitOptions& hits = config.hitOptions;
        for (const HitTypeOptions* kind :
             {&hits.weakHit, &hits.mediumHit, &hits.heavyHit, &hits.crushingHit, &hits.block, &hits.parry}) {
            if (kind->hitParticle) shelf.AddChild(kind->hitParticle);
        }
        for (const CharacterInfo* fighter : {GetPlayer1(), GetPlayer2()}) {
            if (fighter && fighter->characterPrefab) shelf.AddChild(fighter->characterPrefab);
        }
        Log::Info("Hit Effects Preloaded");
    }
    // The sandbox's own stage is standing already.
    if (config.preloadStage && gamePlay == GamePlay::VersusMode && GetStage() && GetStage()->prefab) {
        shelf.AddChild(GetStage()->prefab);
        Log::Info("Stage Preloaded");
    }
    // The copies served only to get their assets loaded, so they are gone before this returns.
    DestroyImmediate(shelf);
}

void Vexa::StartGame(float fadeTime) {
    Log::Info("start game called");
    // `fadeTime` is the whole fade here; _StartGame receives only what is left of it for fading
    // in.
    AfterFadeOut(fadeTime, _StartGame);
}

void Vexa::_StartGame(float fadeTime) {
    HideScreen(currentScreen);
    // This has to come before anything is built: it drops the delayed actions of an earlier fight,
    // and BuildStage may queue one for the new fight.
    EndGame();
    // The fight is built under the fade's colour, which starts to lift once it has been drawn there.
    if (fadeTime > 0) WarmBehindCover();
    // The lift is held back for one tick more than the warm frames, and not at all without a fade.
    const float warm = fadeTime > 0 ? (kWarmFrames + 1) * Time::kTick : 0;
    CameraFade::StartAlphaFade(config.gameGUI.screenFadeColor, CameraFade::Direction::In, fadeTime, warm);
    GameConstants::firstTimePlay = false;
    // A missing HUD is only logged and the match goes on without one. A missing player or stage
    // stops it below, before any of its objects exist.
    if (!config.gameGUI.battleGUI) {
        Log::Error("Battle GUI not found! Make sure you have set the prefab correctly in the Global Editor");
    }
    if (!GetPlayer1()) return Log::Error("No character selected for player 1.");
    if (!GetPlayer2()) return Log::Error("No character selected for player 2.");
    if (!GetStage()) return Log::Error("No stage selected.");

    // EndGame takes a set `gameEngine` as the sign that there is a fight to clear. What hangs
    // under this root is destroyed along with it.
    gameEngine = CreateObject("Game");
    spawnPool = gameEngine->AddChild("SpawnPool");
    BuildStage(*GetStage(), *gameEngine);
    config.currentRound = 1;
    config.lockInputs = true;
    gameRunning = true;
    timeScale = config.gameSpeed;
    TouchControls::instance->Owner().SetActive(true);
    TouchControls::instance->TogglePauseBtn();

    // The HUD comes before the fighters, because it chooses the rounds and the timer.
    if (config.gameGUI.battleGUI) {
        // The HUD hangs under the canvas and not under the fight's root, so EndGame has to remove
        // it separately.
        const auto adopt = [](GameObject& hud) { battleGUI = hud.Get<VexaScreen>(); };
        Instantiate(config.gameGUI.battleGUI, &canvas->Owner(), adopt);
        battleGUI->OnShow();
    }
    fluxCapacitor->BeginMatch(*gameEngine);
    if (config.gameGUI.replayTools)
        replayMode = gameEngine->AddChild(config.gameGUI.replayTools).Get<ReplayMode>();
    // Raised directly, since PauseGame would also start a fade of zero length after the one begun
    // above.
    OnGamePaused.Raise(false);
    // Both control scripts are dereferenced, so this can come only once BeginMatch has run.
    OnGameBegin.Raise(*p1ControlsScript, *p2ControlsScript, *GetStage());
}

void Vexa::StartFight() {
    if (gameMode != GameMode::ChallengeMode && !GameConstants::isTutorial) {
        OnNewAlert.Raise(config.selectedLanguage.fight, nullptr);
    }
    config.lockInputs = config.lockMovements = false;
    // Player 1's script stands for a running fight here; without one there is no timer to release.
    if (p1ControlsScript) RunningFight::Current().state.timerPaused = false;
}

void Vexa::EndGame() {
    // Each reference is emptied before its object is taken down, so a repeated call, or one made
    // from OnHide, finds nothing left to do.
    if (const Ref<VexaScreen> hud = std::exchange(battleGUI, nullptr)) {
        hud->OnHide();
        Destroy(hud->Owner().SetActive(false));
        Log::Info("This Running battle Gui");
    }
    if (const Ref<GameObject> root = std::exchange(gameEngine, nullptr)) {
        ClearDelayedActions();
        ForgetSpawnedObjects();
        fluxCapacitor->EndMatch();
        spawnPool = nullptr;
        replayMode = nullptr;
        // A stage scene is not under the root and has to be unloaded by its path. That path comes
        // from the current selection, which must still be the stage that the fight was built with.
        if (GetStage() && !GetStage()->stagePath.empty()) {
            Scenes::Unload(GetStage()->stagePath);
            Scenes::SetActive(kMainScene);
        }
        Destroy(root->SetActive(false));
        Assets::CollectUnused();
        Log::Info("thIS GAME engine cleared");
    }
}

void Vexa::FireGameEnds(ControlsScript* winner, ControlsScript* loser) {
    timeScale = config.gameSpeed;
    gameRunning = false;
    newRoundCasted = false;
    // The null check counts: with no winner and no fighter 1, the comparison alone would be true.
    // The flags are all set before the event, so listeners read the finished result.
    player1WonLastBattle = winner && winner == p1ControlsScript.Get();
    if (winner && loser) OnGameEnds.Raise(*winner, *loser);
}

void Vexa::PauseGame(bool pause) {
    CameraFade::StartAlphaFade(config.gameGUI.screenFadeColor, CameraFade::Direction::In, 0);
    // Pausing twice raises the event once. Resuming has no such check: it raises the event every
    // time and returns to `gameSpeed`, whatever the scale was before the pause.
    if (pause && timeScale == 0) return;
    timeScale = pause ? Fix64::Zero : config.gameSpeed;
    OnGamePaused.Raise(pause);
}

}  // namespace brawn
