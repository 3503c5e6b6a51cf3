/*
 * Covers the exercises with a rack of props: bench press and the two kinds of push-ups. Each
 * mode's exit method swaps its own card for the power card, and its `HandBack` puts the props away
 * and starts the walk out at its station.
 */
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/stations/station_controllers.h"
#include "sandbox/training/exercises.h"

namespace brawn {

void RackMode::OnShow() {
    TrainingMode::OnShow();
    popUpButton->SetActive(false);
}

void RackMode::AddPropGirls() {
    ShowDefaultEquipment(false);
    GameConstants::SetIntPref(integerPref::ShowRewardedProp, 1);
}

// `card` names the home screen's button for this exercise, so one method serves all three modes.
// Without a home screen the exit still runs and only the swap is skipped.
void RackMode::ExitAndRestoreCards(Ref<GameObject> DefaultMainMenu::*card) {
    Exit(true);
    if (DefaultMainMenu* home = DefaultMainMenu::instance.Get()) {
        home->PowerButton->SetActive(true);
        (home->*card)->SetActive(false);
    }
}

void BenchPressMode::ExitBenchPressGamemode() {
    ExitAndRestoreCards(&DefaultMainMenu::BenchButton);
}

void BenchPressMode::HandBack() {
    // Put away first, since the walk out destroys the running mode's object.
    Equipment().BenchTurnOffFarm();
    BenchPressController::instance->ExitGameModeBrenchPress();
}

void PushUpsMode::ExitPushupGamemode() {
    ExitAndRestoreCards(&DefaultMainMenu::PushupButton);
}

void PushUpsMode::HandBack() {
    Equipment().BackContainerTurnOff();
    PushUpController::instance->ExitGameModePushUps();
}

void PushUpFarm::ExitPushupGamemode() {
    ExitAndRestoreCards(&DefaultMainMenu::PushUpButtonFarm);
}

void PushUpFarm::HandBack() {
    Equipment().BackContainerTurnOffFarm();
    PushUpControllerFarm::instance->ExitGameModePushUps();
}

void PluginCallbackManager::AutoClickerBenchpress() {
    Pay(&TrainingMode::AutoPunch, "RA_BenchPressAutoClick");
}

void PluginCallbackManager::AutoClickerPushUps() {
    // Both kinds of push-ups pass the same name as squats and curls; bench press has its own.
    Pay(&TrainingMode::AutoPunch, "RA_GymAutoClick");
}

void PluginCallbackManager::AutoClickerPushUpsFarm() {
    Pay(&TrainingMode::AutoPunch, "RA_GymAutoClick");
}

}  // namespace brawn
