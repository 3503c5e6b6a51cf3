/*
 * Shows the mode cards with their locks over a world that it first freezes and takes down, and
 * lays a notice over them when asked.
 */
#include "meta/levels/default_mode_selection_menu.h"

#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/levels/mode_card.h"

namespace brawn {

void DefaultModeSelectionMenu::OnShow() {
    ModeSelectionMenu::OnShow();
    GameConstants::InactiveinSandbox = false;
    GameConstants::ArrowOn = false;
    if (Vexa::headerMenu) Vexa::headerMenu->HideIncomeMessage();
    // Nothing in the world may go on behind a menu that covers it.
    Vexa::FreezePlayer();
    Vexa::DestroySandbox();
    Vexa::ShowHeader();
    sounds.Play();

    networkNotice->SetActive(false);
    if (modeData.empty()) return;
    // The first mode's flag is stored before the loop below asks for the locks.
    GameConstants::SetPref(NameOf(modeData.front()->gameMode), 1);
    for (const Ref<ModeCard>& card : modeData) card->SetLocked(!ModeCard::IsUnlocked(card->gameMode));
}

void DefaultModeSelectionMenu::OnHide() {
    ModeSelectionMenu::OnHide();
}

void DefaultModeSelectionMenu::OnBackBtn() {
    // While the notice is up, back only closes it; the next back leaves the screen.
    if (networkNotice->IsActive()) return CloseNetworkNotice();
    GoBack();
}

void DefaultModeSelectionMenu::ShowNetworkNotice() {
    Vexa::PlayPopUpSound();
    networkNotice->SetActive(true);
}

void DefaultModeSelectionMenu::CloseNetworkNotice() {
    Vexa::PlayPopButtonSound();
    networkNotice->SetActive(false);
}

}  // namespace brawn
