/*
 * Fills in what sets the stations apart: the settings that each hands to `WalkInStation`, the card
 * it shows and the prop it changes. The squats station also branches for the tutorial, and the
 * punching bag opens a mode of its own.
 */
#include "sandbox/stations/station_controllers.h"

#include "battles/entry/battle_zones.h"
#include "framework/character/gym_equipment_manager.h"
#include "framework/profile/first_launch.h"
#include "meta/header/default_header_menu.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/punching_bag/punching_bag_mode.h"
#include "sandbox/stations/stations.h"
#include "sandbox/stations/tutorial_exercise_controller.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

/// Where the weight is a prop, its card takes the place of the power card.
void ShowPropCard(DefaultMainMenu& home, GameObject& card) {
    home.PowerButton->SetActive(false);
    card.SetActive(true);
    home.UpdateButtons->SetActive(true);
}

}  // namespace

SquatsController::SquatsController() : WalkInStation({"Squats_Exercise", 1, {27.9f, 0, 50}}) {}

// While the tutorial pref is 0, the tutorial replaces the usual walk-in. The pref is written at
// once, even without a home screen, so the next visit takes the ordinary path.
void SquatsController::OnWalkIn(DefaultMainMenu* home) {
    if (GameConstants::GetPref(kTutorialPlayedKey) != 0) return WalkInStation::OnWalkIn(home);
    if (home) home->ExerciseTutorial->SetActive(true);
    GameConstants::SetPref(kTutorialPlayedKey, 1);
    SlapController::Activate();
}

void SquatsController::ShowCards(DefaultMainMenu& home) {
    // The cards stay away for as long as the lesson exists.
    if (!Tutorial_Exercise_Controller::instance) WalkInStation::ShowCards(home);
}

// Whether a lesson was running decides what is cleaned up: after a lesson the base class's
// walk-out is skipped and the whole station is hidden, otherwise the usual walk-out runs and the
// settings button returns.
void SquatsController::OnWalkedOut(DefaultMainMenu* home) {
    if (Tutorial_Exercise_Controller::instance) {
        // The lesson is over. The mat goes until the town is next built, so that the player moves on.
        Destroy(Tutorial_Exercise_Controller::instance);
        Owner().SetActive(false);
    } else {
        WalkInStation::OnWalkedOut(home);
        if (DefaultHeaderMenu::instance) DefaultHeaderMenu::instance->settingsBtn->SetActive(true);
    }
    // Asks for exactly 1, the value that `OnWalkIn` writes, where other checks accept anything but
    // 0. Any other value leaves the arrow as it was.
    if (GameConstants::GetPref(kTutorialPlayedKey) == 1 && home && home->Arrow) {
        GameConstants::ArrowOn = true;
        home->Arrow->SetActive(true);
    }
}

DumbellController::DumbellController() : WalkInStation({"DumbellCurl_Exercise", 2, {82.02f, 0, 51.4f}}) {}

PushUpController::PushUpController() : WalkInStation({"PushUps_Exercise", 5, {27.9f, 0, 83.4f}}) {}

void PushUpController::ShowCards(DefaultMainMenu& home) {
    ShowPropCard(home, *home.PushupButton);
}

void PushUpController::ChangePushupItem() {
    // Without equipment the tap changes nothing.
    if (auto* equipment = Equipment()) equipment->BackContainerNewProp();
}

PushUpControllerFarm::PushUpControllerFarm()
    : WalkInStation({"PushUpsFarm_Exercise", 6, {180.2f, 0, 69.2f}}) {}

void PushUpControllerFarm::ShowCards(DefaultMainMenu& home) {
    ShowPropCard(home, *home.PushUpButtonFarm);
}

// Mirrors `PushUpController`, but with the farm's own card and prop call, so a change to one
// push-up station does not reach the other.
void PushUpControllerFarm::ChangePushupItem() {
    if (auto* equipment = Equipment()) equipment->BackContainerNewPropFarm();
}

BenchPressController::BenchPressController()
    : WalkInStation({"BenchPress_Exercise", 7, {131.48f, 0, 86.8f}}) {}

void BenchPressController::ShowCards(DefaultMainMenu& home) {
    ShowPropCard(home, *home.BenchButton);
}

void BenchPressController::ChangeBenchItem() {
    if (auto* equipment = Equipment()) equipment->BecnhNewPropFarm();
}

void PunchingController::OnPlayerEnter(GameObject& /*entering*/) {
    NoteTrainingAt(Owner());
    GameConstants::ArrowOn = false;
    GameAnalyticsManager::LogEvent("PunchingBag_Exercise");
    // Comes last, since it takes down the town in which this station stands.
    PunchingBagMode::Open();
}

}  // namespace brawn
