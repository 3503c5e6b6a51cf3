/*
 * Turns the animation event of a repetition into coins, a floating "+n" beside the player and a
 * refreshed home screen and header. The running gym mode decides on the combo bonus and the sound.
 */
#include "sandbox/training/idle_income.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/training/training_mode.h"

namespace brawn {
namespace {

/// On the canvas, to one side of the player or the other.
Vec3 BesideThePlayer() {
    // Either range keeps the text at least 200 units from the middle, clear of the player.
    const int x = Random::Range(0, 2) == 0 ? Random::Range(-350, -200) : Random::Range(200, 350);
    return {x, Random::Range(-150, 200), 0};
}

}  // namespace

int IdleIncome::Pay(int income, bool hasComboBonus) {
    // Both divisions round down: an income of 45 pays 22, or 22 + 5 = 27 with the bonus, and an
    // income of 1 pays nothing.
    const int coins = income / 2;
    return hasComboBonus ? coins + coins / 4 : coins;
}

void IdleIncome::GiveCoins() {
    if (!Vexa::header || !Vexa::headerMenu->CheckActivateIncomeMessage()) return;
    // Null when no training mode is running; the coins are then paid without a bonus.
    const auto* mode = dynamic_cast<const TrainingMode*>(Vexa::gymModes.Get());

    const int coins = Pay(GameConstants::GetIncome(), mode && mode->HasComboBonus());
    Vexa::ShowAlertMessage("+" + std::to_string(coins), BesideThePlayer());
    GameConstants::UpdateCoins(coins);

    if (DefaultMainMenu::instance) {
        if (DefaultMainMenu::updateCards) DefaultMainMenu::updateCards();
        DefaultMainMenu::instance->UpdateLevelBar();
    }
    if (Vexa::header) Vexa::headerMenu->UpdateHeader();
    // Paid, but nobody is training: whatever called this has outlived its gym mode.
    if (!mode)
        return Log::Error(
            "Developer check , NullReferenceException caught in income: no gym mode is running");
    if (mode->IsStraining()) Vexa::PlaySquatSound();
}

}  // namespace brawn
