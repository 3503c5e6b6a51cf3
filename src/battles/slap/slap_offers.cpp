// What the slap duel sells, for coins or for a video.

#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/power_bar.h"
#include "battles/slap/slapper.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {

namespace {

using Values = GlobalValues;
using Rewards = PluginCallbackManager;

// One stat that can be raised, with its title, its two saved keys and the gain per level. The
// level is read from Prefs each time, so price and heading follow a raise without any copy to
// update. An unsaved level counts as 1, which costs 100; level 3 costs 300.
struct Upgrade {
    const char* title;
    const char* levelKey;
    const char* statKey;
    int step;

    int Level() const { return Prefs::GetInt(levelKey, 1); }
    int Price() const { return Level() * 100; }

    void Show(UpgradeButton& card) const {
        card.heading->text = std::string{title} + " (" + std::to_string(Level()) + ")";
        card.ShowOffer(Price());
    }
    // Takes no payment; the callers settle that first. With kHealth at level 2, a stat of 110
    // becomes 120, the level 3 and the next price 300. The stat is a reference to the duel's live
    // value, so the gain counts in the current bout too.
    void Raise(int& stat, UpgradeButton& card) const {
        Vexa::PlayRewardButtonSound();
        card.PlayArrowAnimation();
        stat += step;
        Prefs::SetInt(statKey, stat);
        Prefs::SetInt(levelKey, Level() + 1);
    }
};
constexpr Upgrade kHealth{"HEALTH", "IncHealth", "Health", 10};
constexpr Upgrade kPower{"POWER", "IncPower", "MaxPower", 8};

// The tutorial may be absent or already switched off, and a purchase must not advance it then.
bool IsTeaching(const Ref<Tutorial1>& tutorial) {
    return tutorial && tutorial->IsActiveAndEnabled();
}

}  // namespace

void CanvasManager::ShowUpgrades() {
    kHealth.Show(*HealthIncButton);
    kPower.Show(*PowerIncButton);
}

// A balance equal to the price is enough and leaves 0. On false nothing has been taken, so the
// caller can offer a video instead.
bool CanvasManager::Buy(int price) {
    if (GameConstants::GetIntPref(integerPref::Coins) < price) return false;
    GameConstants::UpdateCoins(-price);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    return true;
}

void CanvasManager::IncreaseHealth() {
    if (!Buy(kHealth.Price())) {
        // Too few coins turn the press into a request for a video; the raise is then left to the
        // callback, which pays out through RewardHealth.
        counter.ShowAdFor(Rewards::Update_SlapHealth, this);
        return;
    }
    RewardHealth();
    if (IsTeaching(tutorial)) tutorial->Poweractive();
}

void CanvasManager::IncreasePower() {
    if (!Buy(kPower.Price())) {
        counter.ShowAdFor(Rewards::Update_SlapPower, this);
        return;
    }
    RewardPower();
    if (IsTeaching(tutorial)) tutorial->ActiveGirlTutorial();
}

void CanvasManager::RewardHealth() {
    kHealth.Raise(Values::PlayerHealth, *HealthIncButton);
    // Must follow Raise, since the bar is reset to the new total.
    playerCorner.bar->Reset(static_cast<float>(Values::PlayerHealth));
    ShowUpgrades();
}

void CanvasManager::RewardPower() {
    kPower.Raise(Values::MaxPower, *PowerIncButton);
    gamecontroller->powerBar->ShowMaxPower();
    ShowUpgrades();
}

void CanvasManager::ShowAdForFullHealth() {
    counter.ShowAdFor(Rewards::MaxSlapHealth, this);
}

void CanvasManager::ShowAdForDoublePower() {
    counter.ShowAdFor(Rewards::DoubleSlapPower, this);
}

void CanvasManager::ShowAdForExtraSlap() {
    counter.ShowAdFor(Rewards::ExtraSlap, this);
}

void CanvasManager::RewardMaxHealth() {
    Vexa::PlayRewardButtonSound();
    Values::PlayerHealth = Values::StoredHealth();
}

void CanvasManager::RewardDoubleSlapPower() {
    Vexa::PlayRewardButtonSound();
    Values::isSuperSlap = true;
    // Doubles the stored maximum, not the live one, so a second reward cannot quadruple it: 50
    // gives 100 both times. The flag set above makes Player::Land put the stored value back after
    // one hit.
    Values::MaxPower = 2 * Values::StoredMaxPower();
    gamecontroller->powerBar->ShowMaxPower();
    ShowFireHand(true);
}

void CanvasManager::ShowFireHand(bool shown) {
    const Ref<GameObject> fire = ParticleEffectsPlayer::On(gamecontroller->player->Owner()).fireHandEffect;
    if (fire) fire->SetActive(shown);
}

void CanvasManager::PlusOne() {
    // Marks the coming slap as the last chance: if the enemy survives it, Player::HitOpponent ends
    // the bout instead of passing the turn.
    Values::OneSlap = true;
    FailPanel->SetActive(false);
    gamecontroller->GiveExtraSlap();
}

// This and the callbacks below are what the ad requests above name; each gives Pay the
// CanvasManager method that delivers its reward.
void PluginCallbackManager::Update_SlapHealth() {
    Pay(&CanvasManager::RewardHealth, "RA_SlapHealthUpdated");
}

void PluginCallbackManager::Update_SlapPower() {
    Pay(&CanvasManager::RewardPower, "RA_SlapPowerUpdated");
}

void PluginCallbackManager::MaxSlapHealth() {
    Pay(&CanvasManager::RewardMaxHealth, "RA_SlapMaxHealth");
}

void PluginCallbackManager::DoubleSlapPower() {
    Pay(&CanvasManager::RewardDoubleSlapPower, "RA_SlapPowerDoubled");
}

void PluginCallbackManager::ExtraSlap() {
    Pay(&CanvasManager::PlusOne, "RA_ExtraSlapUsed");
}

}  // namespace brawn
