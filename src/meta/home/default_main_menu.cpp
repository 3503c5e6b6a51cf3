#include "meta/home/default_main_menu.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "framework/hub/vexa.h"
#include "services/ads/ads.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

GameMode StoredGameMode() {
    return static_cast<GameMode>(GameConstants::GetIntPref(integerPref::Game_Mode));
}

void GreetPlayer() {
    if (GameConstants::GetIntPref(integerPref::GamePlayed) == 0) {
        GameConstants::SetIntPref(integerPref::GamePlayed, 1);
    } else if (GameConstants::ShowFirstPopUp) {
        GameConstants::SetPref("Turtorialplayed", 2);
        GameConstants::SetPref("Slap_Activated", 1);
    }
    GameConstants::ShowFirstPopUp = false;
}

}  // namespace

void DefaultMainMenu::Awake() {
    DestroyOwner(std::exchange(instance, *this));
    Infinity->SetActive(!GameConstants::FirstTap);
}

void DefaultMainMenu::OnShow() {
    MainMenuScreen::OnShow();
    Ads::ShowBanner();
    sounds.PlayWithMusicAtOnce();
    Vexa::gameMode = StoredGameMode();
    Log::Info("{}", NameOf(Vexa::gameMode));
}

void DefaultMainMenu::Start() {
    Vexa::gameMode = StoredGameMode();
    if (Vexa::header) Vexa::header->GetOrAdd<CanvasGroup>().alpha = GameConstants::isVideoBuild ? 0 : 1;
    Vexa::ActivateUiAC = [self = Ref<DefaultMainMenu>{*this}] {
        if (self) self->ActivateUi();
    };
    GreetPlayer();
}

void DefaultMainMenu::Deactivate_For_Cutscene() {
    Vexa::HideHeader();
    if (Vexa::headerMenu) Vexa::headerMenu->HideIncomeMessage();
}

void DefaultMainMenu::ActivateUi() {
    Vexa::ShowHeader();
    if (Vexa::headerMenu) Vexa::headerMenu->ShowIncomeMessage();
}

}  // namespace brawn
