/*
 * Leaves a battle from the pause screen, by restarting it or by going home. Both ways go through
 * `Leave`, whose flag stays set after the first call, so a second tap neither shows another ad nor
 * runs an exit twice.
 */
#include "battles/pause/default_pause_screen.h"

#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "services/ads/ads.h"

namespace brawn {

void DefaultPauseScreen::Restart() {
    if (Leave()) RepeatBattle();
}

void DefaultPauseScreen::HomeMenu() {
    if (!Leave()) return;
    ResumeGame();
    for (const Ref<GameObject>& bout : {Vexa::slapMode, Vexa::ArmWrestleMode, Vexa::TwerkMode}) {
        if (bout) Destroy(bout->SetActive(false));
    }
    Vexa::ReturnToSandbox();
}

void DefaultPauseScreen::OnBackBtn() {
    // Back closes the question first and leaves the pause screen itself open.
    if (backToMenuConfirmationDialog->IsActive()) return HideBackToMenuConfirmationDialog();
    PauseScreen::OnBackBtn();
}

void DefaultPauseScreen::AskToLeave(bool asking) {
    menu->SetActive(!asking);
    backToMenuConfirmationDialog->SetActive(asking);
}

bool DefaultPauseScreen::Leave() {
    if (std::exchange(left_, true)) return false;
    Ads::ShowInterstitial();
    GameConstants::ArrowOn = false;
    return true;
}

}  // namespace brawn
