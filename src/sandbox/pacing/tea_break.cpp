/*
 * Runs one tea break each time its object is enabled. It draws the prize and holds the player,
 * then goes on by two timed calls: the ad, and a second after it the payment. Hiding the object at
 * the end brings on `OnDisable`, which lets the player go.
 */
#include "sandbox/pacing/tea_break.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

constexpr int kFewestCoins = 100;
constexpr int kMostCoins = 150;

}  // namespace

void teabreakController::OnEnable() {
    // The + 1 lets `kMostCoins` itself come up, as the upper end is not part of the range.
    number = Random::Range(kFewestCoins, kMostCoins + 1);
    money->text = std::to_string(number);
    Log::Info("Tea break of {} coins", number);
    hold_.Take();
    Vexa::PlayPopUpSound();
    // A call left waiting from an earlier showing would otherwise cut into this one.
    CancelInvoke();
    Invoke(&teabreakController::ShowAdTeaBreak, kSecondsBeforeAd);
}

void teabreakController::OnDisable() {
    hold_.LetGo();
}

void teabreakController::ShowAdTeaBreak() {
    Ads::ShowInterstitial();
    Invoke(&teabreakController::Turnoff, kSecondsAfterAd);
}

void teabreakController::Turnoff() {
    GameConstants::UpdateCoins(number);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    Vexa::PlayCoinSound();
    if (DefaultMainMenu::instance) DefaultMainMenu::instance->ResetTeaBreak();
    Owner().SetActive(false);
}

}  // namespace brawn
