/*
 * Turns the home screen's buttons into calls on the hub, which opens the next screen. Most only
 * pass the request on; the ways to the levels and to the choice of player also change the hub's
 * shared state first.
 */
#include "framework/screens/main_menu_screen.h"

#include "framework/hub/vexa.h"

namespace brawn {

void MainMenuScreen::Quit() {
    Vexa::Quit();
}

void MainMenuScreen::GoToTrainingModeScreen() {
    Vexa::StartTrainingMode();
}

void MainMenuScreen::GoToOptionsScreen() {
    Vexa::StartOptionsScreen();
}

void MainMenuScreen::GoToLevelSelectionMenu() {
    // `PlayerSelectionMenu` and `VersusMenu` read this mode later to choose where they lead.
    Vexa::gameMode = GameMode::LevelsMode;
    Vexa::StartLevelsMode();
}

void MainMenuScreen::GoToPlayerSelectionMeu() {
    Vexa::PlayPanelChangeSound();
    if (Vexa::headerMenu) Vexa::headerMenu->HideIncomeMessage();
    Vexa::DestroySandbox();
    // Only a running match is ended, but the end of the game is announced either way.
    if (Vexa::gameRunning) Vexa::EndGame();
    Vexa::FireGameEnds();
    Vexa::StartPlayerSelectionMenu();
}

void MainMenuScreen::GoToModeSelectionMenu() {
    Vexa::StartModeSelectionMenu();
}

void MainMenuScreen::GoToSpinningWheel() {
    Vexa::StartSpinningWheel();
}

void MainMenuScreen::GoToChallangesMenu() {
    Vexa::StartChallangesMenu();
}

void MainMenuScreen::GoToBlackHole() {
    Vexa::ShowAlertMessage("Coming Soon");
}

}  // namespace brawn
