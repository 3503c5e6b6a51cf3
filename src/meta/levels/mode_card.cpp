/*
 * Runs one card of the mode selection: its lock, its text and what a tap does. ManageLock puts the
 * card into one of two states and binds the button to LockedFunction or UnlockedFunction to match.
 * A tap on a locked card checks the levels done and may switch the state; a tap on an open one
 * leads on to its mode.
 */
#include "meta/levels/mode_card.h"

#include <fmt/core.h>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/style.h"
#include "meta/levels/default_mode_selection_menu.h"
#include "meta/levels/levels_rules.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

/// The levels that a mode asks for; 0 for one that asks for none.
int LevelsFor(GameMode mode) {
    if (mode == GameMode::NetworkGame) return LevelsRules::kNetworkLevels;
    if (mode == GameMode::Challanges) return LevelsRules::kChallengeLevels;
    return 0;
}

bool HasRule(GameMode mode) {
    return mode == GameMode::LevelsMode || LevelsFor(mode) > 0;
}

}  // namespace

bool ModeCard::IsUnlocked(GameMode mode) {
    return GameConstants::GetPref(NameOf(mode)) != 0;
}

// Stores the flag on each call, so locking a card overwrites an earlier unlock.
void ModeCard::ManageLock(bool locked) {
    isLocked_ = locked;
    lockImage->SetActive(locked);
    if (description) description->SetActive(!locked);
    // Cleared first, or a tap would run the handler of the former state as well.
    button->RemoveAllListeners();
    if (locked) {
        button->AddListener("LockedFunction", *this, &ModeCard::LockedFunction);
    } else {
        button->AddListener("UnlockedFunction", *this, &ModeCard::UnlockedFunction);
    }
    GameConstants::SetPref(NameOf(gameMode), locked ? 0 : 1);

    if (!lockText) return;
    const int needed = LevelsFor(gameMode);
    // Text only: levels that suffice leave the card locked until it is tapped.
    const bool due = GameConstants::GetIntPref(integerPref::Current_Max_Level) >= needed;
    lockText->text = due ? "Tap to unlock" : fmt::format("Unlock after {} levels", needed);
}

void ModeCard::LockedFunction() {
    // Other modes ask for 0 levels and would open at the first tap, so they stop here.
    if (!HasRule(gameMode)) return;
    const int needed = LevelsFor(gameMode);
    // NetworkGame asks for 5: a stored 4 gives the alert, a stored 5 opens the mode.
    if (GameConstants::GetIntPref(integerPref::Current_Max_Level) < needed) {
        return Vexa::ShowAlertMessage(fmt::format("Unlock After {} Levels", needed));
    }
    ManageLock(false);
    Vexa::PlayRewardButtonSound();
    Vexa::ShowAlertMessage("Mode Unlocked", kit::IconSprite("map"));
}

void ModeCard::UnlockedFunction() {
    switch (gameMode) {
        case GameMode::NetworkGame: return GotoNetworkMenu();
        case GameMode::LevelsMode: return GotoLevelSelectionMenu();
        case GameMode::Challanges: return GotoChallangesMenu();
        default: return;
    }
}

void ModeCard::GotoLevelSelectionMenu() {
    Vexa::gameMode = GameMode::LevelsMode;
    Vexa::PlayPanelChangeSound();
    Vexa::StartLevelsMode();
}

void ModeCard::GotoNetworkMenu() {
    GameAnalyticsManager::MultiplayerAnalytics(MultiplayerStates::Multiplayer_Clicked);
    // There is no network play: the card says so, where a match search would have been.
    if (auto* menu = Owner().GetInParent<DefaultModeSelectionMenu>()) menu->ShowNetworkNotice();
}

void ModeCard::GotoChallangesMenu() {
    // Tested before the sound and the change of panel, so a configuration without this screen only
    // gives the message.
    if (!Vexa::config.gameGUI.challangeMenuScreen) return Vexa::ShowAlertMessage("Coming Soon");
    Vexa::PlayPanelChangeSound();
    Vexa::StartChallangesMenu();
}

}  // namespace brawn
