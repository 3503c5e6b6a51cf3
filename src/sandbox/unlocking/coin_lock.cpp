/*
 * Sells a part of the town for coins, in small payments that are each saved. Start restores the
 * sum paid so far, and CoinPad::Pay calls AddCash repeatedly while the player stands on the pad.
 * The payment that completes the price saves the unlocked flag, shows the hidden objects and calls
 * the subclass's Open.
 */
#include "sandbox/unlocking/coin_lock.h"

#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "framework/world/activity_spot.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr int kCoinsPerStep = 2;

}  // namespace

bool CoinLock::IsUnlocked() const {
    return GameConstants::GetPref(keyPrefix_ + Name) == 1;
}

void CoinLock::Start() {
    Owner().Visit([this](GameObject& object) {
        if (auto* pad = object.Get<CoinPad>()) pads_.emplace_back(pad);
    });
    CashSpent = GameConstants::GetPref(CashKey());
    ShowProgress();
    const bool unlocked = IsUnlocked();
    for (const Ref<GameObject>& object : InactiveObjects) object->SetActive(unlocked);
    if (unlocked || IsFirstLaunch()) Owner().SetActive(false);
}

bool CoinLock::AddCash() {
    const int balance = GameConstants::GetIntPref(integerPref::Coins);
    if (balance <= 0 || IsUnlocked()) return false;
    // Limited by the price left, the step and the purse: with 99 of 100 paid, 1 coin is taken and
    // not 2. If the saved sum exceeds the price, the lower limit makes this 0, and the lock opens
    // without a charge.
    const int coins = std::clamp(TotalCash - CashSpent, 0, std::min(kCoinsPerStep, balance));
    CashSpent += coins;
    GameConstants::SetPref(CashKey(), CashSpent);
    GameConstants::UpdateCoins(-coins);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    ShowProgress();
    if (CashSpent < TotalCash) return true;

    GameConstants::SetPref(keyPrefix_ + Name, 1);
    GameAnalyticsManager::LogEvent("Unlocking_Zone_" + Name);
    Vexa::PlayCoinSound();
    for (const Ref<GameObject>& object : InactiveObjects) object->SetActive(true);
    Open();
    // True for the opening payment as well, so CoinPad::Pay also asks IsUnlocked to know when to
    // stop.
    return true;
}

void CoinLock::ShowProgress() {
    for (const Ref<CoinPad>& pad : pads_) {
        ActivitySpot& spot = *pad->Owner().Get<ActivitySpot>();
        spot.ShowPrice(TotalCash - CashSpent);
        spot.SetFill(static_cast<float>(CashSpent) / TotalCash);
    }
}

void CoinLock::Celebrate(Vec3 position) {
    Vexa::PlayPopUpSound();
    // Beside the lock: they outlast it, but go with the stage.
    for (const Template& effect : {effects::Confetti(), effects::CoinBurst(), effects::DustPuff()})
        effects::PlayAt(effect, position).SetParent(Owner().Parent());
}

}  // namespace brawn
