/*
 * Sends the buttons of the after-battle screens to the hub. Most go through `SelectOption`, which
 * maps an option to the hub's call, while level selection calls the hub directly. The lose screen
 * adds a sound and changes where its main-menu button leads.
 */
#include "framework/screens/after_battle_screens.h"

#include "framework/hub/vexa.h"

namespace brawn {

void AfterBattleScreen::GoToCharacterSelectionScreen() {
    SelectOption(kCharacterSelection, Vexa::GetLocalPlayer());
}

void AfterBattleScreen::GoToMainMenu() {
    SelectOption(kMainMenu, Vexa::GetLocalPlayer());
}

void AfterBattleScreen::GoToStageSelectionScreen() {
    SelectOption(kStageSelection, Vexa::GetLocalPlayer());
}

void AfterBattleScreen::RepeatBattle() {
    SelectOption(kRepeatBattle, Vexa::GetLocalPlayer());
}

void AfterBattleScreen::GoToLevelSelectionScreen() {
    Vexa::StartLevelsMode();
}

void AfterBattleScreen::SelectOption(int option, int /*player*/) {
    switch (option) {
        case kRepeatBattle: return Vexa::StartLoadingBattleScreen();
        case kCharacterSelection: return Vexa::StartPlayerSelectionMenu();
        case kStageSelection: return Vexa::StartStageSelectionScreen();
        case kMainMenu: return Vexa::StartMainMenuScreen();
    }
}

// Leads to the sandbox, not the main menu. `OnBackBtn` calls this virtual method, so the back
// button does the same.
void VersusModeAfterBattleLoseScreen::GoToMainMenu() {
    Vexa::PlayPanelChangeSound();
    Vexa::ReturnToSandbox();
}

void VersusModeAfterBattleLoseScreen::RepeatBattle() {
    Vexa::PlayPanelChangeSound();
    AfterBattleScreen::RepeatBattle();
}

}  // namespace brawn
