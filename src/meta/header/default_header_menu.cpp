#include "meta/header/default_header_menu.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/debug_entry.h"

namespace brawn {

void DefaultHeaderMenu::Awake() {
    DestroyOwner(std::exchange(instance, *this));
}

void DefaultHeaderMenu::OnShow() {
    const GamePlay play = Vexa::gamePlay;
    settingsBtn->SetActive(play != GamePlay::SlapMode && play != GamePlay::SumoMode &&
                           play != GamePlay::TwerkMode);
    UpdateHeader();
}

void DefaultHeaderMenu::UpdateHeader() {
    const std::string coins = GameConstants::GetCoins();
    if (std::exchange(coinsText->text, coins) == coins) return;
    // Punches add up, and fast training would blow the counter up.
    Tween::KillAll(*coinCounter);
    Tween::PunchScale(*coinCounter, 0.16f, 0.3f).SetUnscaled();
}

void DefaultHeaderMenu::ShowIncomeMessage() {
    incomeMessageContainer->SetActive(true);
}

void DefaultHeaderMenu::HideIncomeMessage() {
    for (GameObject* message : incomeMessageContainer->SetActive(false).Children()) Destroy(message);
}

bool DefaultHeaderMenu::CheckActivateIncomeMessage() const {
    return incomeMessageContainer->IsActive();
}

void DefaultHeaderMenu::OpenSettingsPanel() {
    GameConstants::InactiveinSandbox = false;
    GameConstants::ArrowOn = false;
    HideIncomeMessage();
    Vexa::PlayPanelChangeSound();
    Vexa::StartOptionsScreen();
    Vexa::FreezePlayer();
    Vexa::DestroySandbox();
    Vexa::FireGameEnds();
    Vexa::EndGame();
}

void DefaultHeaderMenu::DebugStartBtn(int value) {
    totalNo_ += value;
    if (totalNo_ == kDebugPresses) UnlockDebugMenu();
    reset_.Stop();
    reset_ = StartCoroutine(ResetTotalNo());
}

Routine DefaultHeaderMenu::ResetTotalNo() {
    co_await RealSeconds(kDebugResetSeconds);
    totalNo_ = 0;
}

}  // namespace brawn
