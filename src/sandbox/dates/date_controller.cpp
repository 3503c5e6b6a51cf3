/*
 * Runs the date menu from the offer to the answer. Enabling it shows the chosen woman's picture in
 * place of the home screen's parts. Accepting goes through a video to DateRewarded, which puts the
 * bedroom in place of the stage; declining restores the screen and releases the women through the
 * trigger that opened the menu.
 */
#include "sandbox/dates/date_controller.h"

#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/dates/bed_room_module.h"
#include "sandbox/dates/date_collider.h"
#include "services/ads/ads.h"

namespace brawn {

void PluginCallbackManager::DateReward() {
    PayOnce(&DateController::DateRewarded, "RA_DateStart");
}

void DateController::Awake() {
    Destroy(std::exchange(instance, *this));
}

void DateController::OnEnable() {
    GameConstants::InactiveinSandbox = false;
    ShowOffer(true);
}

void DateController::OnDisable() {
    GameConstants::InactiveinSandbox = true;
}

void DateController::StartDate() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::DateReward, this);
}

void DateController::NoThanks() {
    Ads::ShowInterstitial();
    ShowOffer(false);
    Vexa::PlayPopButtonSound();
    if (DateColliderinstance) DateColliderinstance->Reactivate();
    Owner().SetActive(false);
}

void DateController::DateRewarded() {
    Vexa::PlayRewardButtonSound();
    Vexa::TearDownForBattle(GamePlay::MainMenu);
    // With this the loading screen leads to the home screen, which holds the bedroom's buttons.
    GameConstants::FirstGameOn = true;
    // The lookup throws when the configuration has fewer than four gyms.
    const StageOptions& bedroom = Vexa::config.gyms.at(BedRoomModule::kGym);
    Vexa::SetStage(bedroom);
    Vexa::stage = Instantiate(bedroom.prefab);
    Vexa::StartLoadingBattleScreen();
    GameConstants::ArrowOn = false;
}

void DateController::ShowOffer(bool shown) {
    const DefaultMainMenu& home = *DefaultMainMenu::instance;
    for (const Ref<GameObject>& part : {home.kitsMenu, home.Leaderboard, home.LevelBar})
        part->SetActive(!shown);
    shown ? Vexa::HideHeader() : Vexa::ShowHeader();
    // Hiding looks up the same number as showing, so GirlNumber must not change while the offer is
    // up, or the first picture would stay on.
    Girl.at(GameConstants::GirlNumber)->SetActive(shown);
    RenderImage->SetActive(shown);
}

}  // namespace brawn
