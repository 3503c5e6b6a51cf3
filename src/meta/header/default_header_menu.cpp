/*
 * Runs the bar with the coin counter, the settings button and the hidden debug presses. The
 * counter shows the stored balance less the coins still flying, so a reward can be paid at once
 * and yet seem to arrive coin by coin. Whatever changes either figure calls `UpdateHeader`, which
 * redraws only if the text differs.
 */
#include "meta/header/default_header_menu.h"

#include <memory>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/debug_entry.h"
#include "framework/widgets/flying_coins.h"

namespace brawn {
namespace {

// One coin flies for every 6 earned, within limits: 60 sends 10, 12 sends 4 instead of 2, and 300
// sends 16 instead of 50.
constexpr int kCoinsPerFlyingCoin = 6;
constexpr int kFewestFlyingCoins = 4;
constexpr int kMostFlyingCoins = 16;

}  // namespace

void DefaultHeaderMenu::Awake() {
    // The newest header wins: `instance` already points at it when the previous one's owner is
    // destroyed.
    DestroyOwner(std::exchange(instance, *this));
}

void DefaultHeaderMenu::OnShow() {
    const GamePlay play = Vexa::gamePlay;
    settingsBtn->SetActive(play != GamePlay::SlapMode && play != GamePlay::SumoMode &&
                           play != GamePlay::TwerkMode);
    UpdateHeader();
}

void DefaultHeaderMenu::UpdateHeader() {
    const std::string coins =
        GameConstants::FormatCoins(GameConstants::GetIntPref(integerPref::Coins) - inFlight_);
    if (std::exchange(coinsText->text, coins) == coins) return;
    // Punches add up, and fast training would blow the counter up.
    Tween::KillAll(*coinCounter);
    Tween::PunchScale(*coinCounter, 0.16f, 0.3f).SetUnscaled();
}

// Expects the coins to be in the balance already. If 60 of 500 are new, the counter shows 440
// until they land.
void DefaultHeaderMenu::FlyCoinsIn(Ref<GameObject> from, int coins, float delay) {
    if (coins <= 0) return UpdateHeader();
    inFlight_ += coins;
    UpdateHeader();
    StartCoroutine(FlyIn(from, coins, delay));
}

Routine DefaultHeaderMenu::FlyIn(Ref<GameObject> from, int coins, float delay) {
    co_await Seconds(delay);
    // The source may have gone or been hidden during the delay. The coins are then released at
    // once, or the counter would stay short by that amount.
    if (!from || !from->IsActiveInHierarchy()) {
        inFlight_ -= coins;
        UpdateHeader();
        co_return;
    }
    const int flying = std::clamp(coins / kCoinsPerFlyingCoin, kFewestFlyingCoins, kMostFlyingCoins);
    // Every coin holds a copy of the callback, so what has landed is kept outside it.
    auto landed = std::make_shared<std::int64_t>(0);
    FlyCoins(Owner(), *from, *coinCounter, flying, [this, coins, landed](float share) {
        // `share` is taken as the part landed so far, not as one coin's part. Rounding the running
        // total and subtracting the last one keeps errors from adding up: at a share of 1 exactly
        // `coins` have been released.
        const std::int64_t now = std::llround(double{share} * coins);
        inFlight_ -= now - std::exchange(*landed, now);
        UpdateHeader();
    });
}

void DefaultHeaderMenu::ShowIncomeMessage() {
    incomeMessageContainer->SetActive(true);
}

// The container stays off until `ShowIncomeMessage`, and emptying it keeps old messages from
// coming back then.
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
    // Equality makes the panel open on the tenth press alone; further presses in the same run do
    // nothing.
    if (totalNo_ == kDebugPresses) UnlockDebugMenu();
    // Each press restarts the wait, so the count is cleared only after a full pause.
    reset_.Stop();
    reset_ = StartCoroutine(ResetTotalNo());
}

Routine DefaultHeaderMenu::ResetTotalNo() {
    co_await RealSeconds(kDebugResetSeconds);
    totalNo_ = 0;
}

}  // namespace brawn
