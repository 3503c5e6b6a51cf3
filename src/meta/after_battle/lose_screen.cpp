/*
 * Shows the lost result and offers two ways on, each behind an interstitial and guarded by its own
 * flag. Neither path touches the pending reward.
 */
#include "meta/after_battle/lose_screen.h"

#include "framework/profile/game_constants.h"
#include "services/ads/ads.h"

namespace brawn {

void DefaultVersusModeAfterBattleLoseScreen::OnShow() {
    Ads::SwapToCollapsibleBanner();
    VersusModeAfterBattleLoseScreen::OnShow();
    Present(false);
}

void DefaultVersusModeAfterBattleLoseScreen::DoFixedUpdate(const StepInputs& inputs) {
    VexaScreenExtensions::DefaultNavigationSystem(*this, inputs, keySounds, [this] { GoToMainMenu(); });
}

void DefaultVersusModeAfterBattleLoseScreen::GoTOMAIN() {
    // The exchange sets the flag and returns its old value, so a second tap leaves before another
    // interstitial is asked for.
    if (std::exchange(trainedclicked, true)) return;
    GameConstants::PointAtActivity = true;
    Ads::ShowInterstitial();
    GoToMainMenu();
    GameConstants::ArrowOn = false;
}

void DefaultVersusModeAfterBattleLoseScreen::RestartlEVEL() {
    if (std::exchange(retryclicked, true)) return;
    Ads::ShowInterstitial();
    RepeatBattle();
    GameConstants::ArrowOn = false;
}

}  // namespace brawn
