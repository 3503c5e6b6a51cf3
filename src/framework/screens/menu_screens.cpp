/*
 * Leads the player between the menus before a fight. Several menus share one class for different
 * modes, so the hub's `gameMode`, set before they open, decides where their back and forward
 * buttons go.
 */
#include "framework/screens/menu_screens.h"

#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/world/touch_controls.h"

namespace brawn {
namespace {

constexpr int kNetworkStage = 1;

}  // namespace

void MainMenuItems::GoToMainMenuScreen() {
    Vexa::StartMainMenuScreen();
}

// Levels and network games have a fixed menu to return to. In other modes this screen may lie over
// a fight or a stage, which is then uncovered instead of being opened anew.
void PlayerSelectionMenu::GoBack() {
    if (Vexa::gameMode == GameMode::LevelsMode) return Vexa::StartLevelsMode();
    if (Vexa::gameMode == GameMode::NetworkGame) return Vexa::StartModeSelectionMenu();

    Vexa::PlayPanelChangeSound();
    // With nothing behind this screen, merely hiding it would strand the player.
    if (!Vexa::battleGUI && !Vexa::stage) return Vexa::StartMainMenuScreen();
    if (Vexa::battleGUI) Vexa::battleGUI->Owner().SetActive(true);
    TouchControls::instance->Owner().SetActive(true);
    Vexa::HideScreen(Vexa::currentScreen);
}

// Levels go on to the cutscene and network games to the search, with their stage set first; every
// other mode returns to the home screen.
void PlayerSelectionMenu::GoForward() {
    if (Vexa::gameMode == GameMode::LevelsMode) return Vexa::StartEnvironmentCutscene();
    if (Vexa::gameMode != GameMode::NetworkGame) return Vexa::StartMainMenuScreen();
    Vexa::SetStage(Vexa::config.stages.at(kNetworkStage));
    Vexa::StartSearchMatchScreen();
}

void ModeSelectionMenu::GoBack() {
    Vexa::StartMainMenuScreen();
}

void LevelsMenu::GoToMainMenuScreen() {
    Vexa::StartMainMenuScreen();
}

void LevelsMenu::GoBack() {
    Vexa::StartModeSelectionMenu();
}

void VersusMenu::StartBattle() {
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

void VersusMenu::OnBackBtn() {
    // Any mode but a challenge leads back to the levels.
    if (Vexa::gameMode == GameMode::Challanges) return Vexa::StartChallangesMenu();
    Vexa::StartLevelsMode();
}

void NetworkScreen::GoToMainMenu() {
    Vexa::StartMainMenuScreen();
}

}  // namespace brawn
