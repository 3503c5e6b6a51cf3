/*
 * Swaps the screens of the interface, each swap behind a fade. Most Start functions only choose a
 * template, a label for the log and a fade time; StartScreen then checks the template and, after
 * the fade out, hides the current screen and shows the new one. The state they share is
 * currentScreen, which ShowScreen replaces and HideScreen leaves pointing at the old screen.
 * Screens that end a battle fall back to the main menu if their template is not set, and the main
 * menu in turn rebuilds the sandbox if that is gone.
 */
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "framework/config/global_info.h"
#include "framework/hub/camera_fade.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {
namespace {

constexpr const char* kAfterBattle = "Versus Mode \"After Battle\"";
constexpr float kMorphCutsceneFade = 2;

void ReportMissing(Log::Level level, std::string_view what) {
    Log::Write(
        level,
        fmt::format("{} not found! Make sure you have set the prefab correctly in the Global Editor", what));
}

// Only an absent time falls back to the configured duration; an explicit 0 counts as given and
// swaps without a fade.
float OrUsual(Vexa::Fade fadeTime) {
    return fadeTime.value_or(static_cast<float>(Vexa::config.gameGUI.screenFadeDuration));
}

void ReplaceCurrent(const Template& screen, float fadeIn) {
    // The old screen must be hidden first, because ShowScreen overwrites currentScreen and nothing
    // would then lead back to it.
    Vexa::HideScreen(Vexa::currentScreen);
    Vexa::ShowScreen(screen);
    // By now currentScreen is the new screen, so it is the new one that decides whether there is a
    // fade in.
    CameraFade::StartAlphaFade(Vexa::config.gameGUI.screenFadeColor, CameraFade::Direction::In,
                               Vexa::currentScreen && Vexa::currentScreen->hasFadeIn ? fadeIn : 0);
}

void StartOrGoHome(const Template& screen, std::string_view label, Vexa::Fade fadeTime) {
    Vexa::StartScreen(screen, label, fadeTime);
    // StartScreen has already logged the absent template and changed nothing, so going home is all
    // that is left to do.
    if (!screen) Vexa::StartMainMenuScreen(fadeTime);
}

}  // namespace

void Vexa::ShowScreen(const Template& screen) {
    if (!screen) return;
    Log::Info("{}", screen.name);
    // Raised before currentScreen changes, so listeners get the outgoing screen together with the
    // template of the incoming one.
    OnScreenChanged.Raise(currentScreen.Get(), screen);
    const auto adopt = [](GameObject& object) {
        // The template must carry a VexaScreen, since it is used unchecked here and for OnShow.
        currentScreen = object.Get<VexaScreen>();
        // Such a screen is moved out of the canvas to become its sibling.
        if (canvas && currentScreen->nonCanvasPreview) object.SetParent(canvas->Owner().Parent(), false);
    };
    // The adoption happens inside Instantiate, so OnShow already sees this screen as the current
    // one.
    Instantiate(screen, canvas ? &canvas->Owner() : nullptr, adopt).Get<VexaScreen>()->OnShow();
}

void Vexa::HideScreen(Ref<VexaScreen> screen) {
    // A hidden screen lingers until the end of the tick, and must not hear of it twice.
    if (!screen || !screen->IsEnabled()) return;
    screen->OnHide();
    screen->SetEnabled(false);
    Destroy(screen->Owner().SetActive(false));
    // An engine that is still there while no game runs is a leftover, and goes with the screen.
    if (!gameRunning && gameEngine) EndGame();
}

void Vexa::StartScreen(const Template& screen, std::string_view label, Fade fadeTime) {
    if (!screen) return ReportMissing(Log::Level::Error, fmt::format("{} Screen", label));
    // The template is captured by copy, because the swap runs only after the fade out.
    AfterFadeOut(OrUsual(fadeTime), [screen](float fadeIn) { ReplaceCurrent(screen, fadeIn); });
}

void Vexa::StartMainMenuScreen(Fade fadeTime) {
    // The menu stands in front of the sandbox, so both the player and the stage must exist. If
    // either is gone the sandbox is rebuilt instead, and fadeTime is not used.
    if (GetMainMenuScreen() && !(player && stage)) return ReturnToSandbox();
    StartScreen(GetMainMenuScreen(), "Main Menu", fadeTime);
}

void Vexa::StartLoadingBattleScreen(Fade fadeTime) {
    // Set before the branch, so that inputs are locked whether the loading screen opens or the
    // game starts directly.
    config.lockInputs = true;
    if (config.gameGUI.loadingBattleScreen) {
        return StartScreen(config.gameGUI.loadingBattleScreen, "Loading Battle", fadeTime);
    }
    // Only information, not an error: without this screen the game simply starts with its own
    // fade.
    ReportMissing(Log::Level::Info, "Loading Battle Screen");
    StartGame(static_cast<float>(config.gameGUI.gameFadeDuration));
}

void Vexa::StartTrainingMode(Fade fadeTime) {
    gameMode = GameMode::TrainingRoom;
    SetCPU(1, false);
    SetCPU(2, false);
    StartPlayerSelectionMenu(fadeTime);
}

void Vexa::StartStoryModeContinueScreen(Fade fadeTime) {
    StartOrGoHome(config.gameGUI.storyModeContinueScreen, "Continue", fadeTime);
}

void Vexa::StartCutscene(const Template& cutscene, Fade fadeTime) {
    Log::Info("start cutscene called");
    if (!cutscene) return ReportMissing(Log::Level::Error, "Cutscene");
    AfterFadeOut(OrUsual(fadeTime), [cutscene](float fadeIn) {
        Log::Info("current screen hidden is {}", currentScreen ? currentScreen->Owner().name : "");
        ReplaceCurrent(cutscene, fadeIn);
    });
}

void Vexa::StartEnvironmentCutscene(Fade fadeTime) {
    if (GameConstants::isTutorial) Destroy(tutorialImage);
    // Without a stage an empty template is passed on, which StartCutscene reports and ignores.
    StartCutscene(GetStage() ? GetStage()->cutScene : Template{}, fadeTime);
}

void Vexa::StartMorphCutscene() {
    StartCutscene(GetMorphCutscene(), kMorphCutsceneFade);
}

void Vexa::WonStoryModeBattle(Fade fadeTime) {
    config.storyBattleWon = true;
    StartOrGoHome(config.gameGUI.storyModeConversationScreen, "Conversation", fadeTime);
}

void Vexa::StartIntroScreen(Fade fadeTime) {
    StartScreen(config.gameGUI.introScreen, "Intro", fadeTime);
}

void Vexa::StartOptionsScreen(Fade fadeTime) {
    StartScreen(config.gameGUI.optionsScreen, "Options", fadeTime);
}

void Vexa::StartPlayerSelectionMenu(Fade fadeTime) {
    StartScreen(config.gameGUI.playerSelectionScreen, "Player Selection", fadeTime);
}

void Vexa::StartStageSelectionScreen(Fade fadeTime) {
    StartScreen(config.gameGUI.stageSelectionScreen, "Stage Selection", fadeTime);
}

void Vexa::StartModeSelectionMenu(Fade fadeTime) {
    StartScreen(config.gameGUI.modeSelectionScreen, "Mode Selection", fadeTime);
}

void Vexa::StartLevelsMode(Fade fadeTime) {
    StartScreen(config.gameGUI.levelModeScreen, "Level Selection", fadeTime);
}

void Vexa::StartVersusMenu(Fade fadeTime) {
    StartScreen(config.gameGUI.versusScreen, "Versus Menu", fadeTime);
}

void Vexa::StartChallangesMenu(Fade fadeTime) {
    StartScreen(config.gameGUI.challangeMenuScreen, "Challanges Menu", fadeTime);
}

void Vexa::StartChallangeFailedMenu(Fade fadeTime) {
    StartScreen(config.gameGUI.challangeFailedScreen, "Challanges Menu", fadeTime);
}

void Vexa::StartChallangePassedMenu(Fade fadeTime) {
    StartScreen(config.gameGUI.challangePassedScreen, "Challanges Menu", fadeTime);
}

void Vexa::StartSpinningWheel(Fade fadeTime) {
    StartScreen(config.gameGUI.spinningWheelScreen, "Spinning Wheel", fadeTime);
}

void Vexa::StartSearchMatchScreen(Fade fadeTime) {
    StartScreen(config.gameGUI.searchMatchScreen, "Search Match", fadeTime);
}

void Vexa::StartVersusModeAfterBattleScreen(Fade fadeTime) {
    // Without a given time this passes 0 rather than nothing, so the usual duration is not applied
    // and the screen appears at once.
    StartOrGoHome(config.gameGUI.versusModeAfterBattleScreen, kAfterBattle, fadeTime.value_or(0));
}

void Vexa::StartVersusModeAfterBattleLoseScreen(Fade fadeTime) {
    StartOrGoHome(config.gameGUI.versusModeAfterBattleLoseScreen, kAfterBattle, fadeTime.value_or(0));
}

void Vexa::StartOnlineModeAfterBattleScreen(Fade fadeTime) {
    StartOrGoHome(config.gameGUI.onlineModeAfterBattleScreen, kAfterBattle, fadeTime.value_or(0));
}

const Template& Vexa::GetMainMenuScreen() {
    return config.gameGUI.mainMenuScreen;
}

const Template& Vexa::GetDebugMenu() {
    return config.gameGUI.debugFunction;
}

const Template& Vexa::GetTrialCutscene() {
    return config.gameGUI.trialCutscene;
}

const Template& Vexa::GetMorphCutscene() {
    return config.gameGUI.morphCutscene;
}

void Vexa::ActivatingUIAfterCutscene() {
    // Called through a copy, so the callback may replace or clear ActivateUiAC while it runs.
    if (const auto restore = ActivateUiAC) restore();
}

void Vexa::Quit() {
    Application::Quit();
}

}  // namespace brawn
