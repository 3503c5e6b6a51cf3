/*
 * Drives the first-visit speech bubble and its hand-over to the upgrade cards. The squat mode
 * finds it through `instance`, fills in the back button, and calls `onButtonClick` once enough
 * effort has been made.
 */
#include "sandbox/stations/tutorial_exercise_controller.h"

#include "engine/ui/canvas.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "meta/upgrades/tutorial_update_buttons.h"

namespace brawn {
namespace {

constexpr float kReadingSeconds = 1;
constexpr int kRaisedSortingOrder = 264;

}  // namespace

void Tutorial_Exercise_Controller::Awake() {
    Destroy(instance);
    instance = *this;
    // Taps before this fires are ignored, so a player who is already tapping does not dismiss the
    // bubble unread.
    Invoke([this] { dismissable_ = true; }, kReadingSeconds);
}

void Tutorial_Exercise_Controller::OnEnable() {
    GameConstants::InactiveinSandbox = false;
}

void Tutorial_Exercise_Controller::OnDisable() {
    GameConstants::InactiveinSandbox = true;
}

void Tutorial_Exercise_Controller::Clicked() {
    if (dismissable_) Owner().SetActive(false);
}

void Tutorial_Exercise_Controller::onButtonClick() {
    if (const Ref<DefaultMainMenu> home = DefaultMainMenu::instance) {
        home->UpdateButtons->SetActive(true);
        home->UpgradeButtonsTutorialimage->SetActive(true);
    }
    if (Tutorial_Update_Buttons::instance) Tutorial_Update_Buttons::instance->UpgradePower();
    Owner().SetActive(false);
}

void Tutorial_Exercise_Controller::ChangeInteractable1() {
    // The squat mode sets the button and its canvas together, so this one check covers both.
    if (!backButton) return;
    backButton->SetActive(true);
    BackButtonCanvas->sortingOrder = kRaisedSortingOrder;
}

}  // namespace brawn
