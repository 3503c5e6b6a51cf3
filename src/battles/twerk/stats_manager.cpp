/*
 * Keeps both dancers' health in a twerk duel and sells the two upgrades before it. A purchase
 * either pays in coins and goes straight to the reward, or shows an ad whose callback leads to the
 * same reward; the reward stores the upgrade and `SetButtonUI` reads everything again. In the
 * duel, damage changes the totals at once, while `Update` lets the bars catch up.
 */
#include "battles/twerk/stats_manager.h"

#include "battles/twerk/twerk_rules.h"
#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/upgrade_button.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {

void PluginCallbackManager::Update_TwerkHealth() {
    Pay(&twerk::StatsManager::RewardHealth, "Twerk_Health");
}

void PluginCallbackManager::Update_TwerkPower() {
    Pay(&twerk::StatsManager::RewardPower, "Twerk_Power");
}

namespace twerk {
namespace {

/// The share of a whole bar that melts away in a second.
constexpr float kDrainRate = 0.6f;

bool CanAfford(int upgradeLevel) {
    return GameConstants::GetIntPref(integerPref::Coins) >= PriceAt(upgradeLevel);
}

bool TryToPay(int upgradeLevel) {
    // A refusal changes nothing, so the caller can go on to offer the video.
    if (!CanAfford(upgradeLevel)) return false;
    GameConstants::UpdateCoins(-PriceAt(upgradeLevel));
    Vexa::headerMenu->UpdateHeader();
    return true;
}

void ShowUpgrade(UpgradeButton& card, const std::string& name, int level) {
    card.heading->text = name + " (" + std::to_string(level) + ")";
    card.ShowOffer(PriceAt(level));
    Log::Info("Twerk {} is offered for {}", name, CanAfford(level) ? "coins" : "a video");
}

void Fill(HealthBar& bar, int health) {
    bar.Reset(static_cast<float>(health));
    // Scaled to the total so that big and small bars drain in the same time: 200 health melts at
    // 120 a second, about 1.7 seconds for a whole bar.
    bar.lifeDownSpeed = kDrainRate * static_cast<float>(health);
}

void Hurt(int& health, int damage, Text& number) {
    // Stops at 0 because the duel tests for exactly 0. A hit of 50 on 30 health leaves 0, though
    // the number still reads -50.
    health = std::max(health - damage, 0);
    number.text = "-" + std::to_string(damage);
    // The number's clip ends by switching its object off, so each hit has to switch it on again
    // first.
    number.Owner().SetActive(true).Get<Animation>()->Play();
}

}  // namespace

void StatsManager::Start() {
    SetButtonUI();
}

void StatsManager::Update() {
    PlayerHealthSlider->Chase(static_cast<float>(healthvalue), Time::DeltaTime());
    EnemyHealthSlider->Chase(static_cast<float>(EnemyHealth), Time::DeltaTime());
}

// Refills both totals, so a call in the middle of a duel would heal both dancers.
void StatsManager::SetButtonUI() {
    EnemyHealth = GetEnemyHealth();
    healthvalue = PlayerHealth();
    MinPower = GetMinPower();
    MaxPower = GetMaxPower();
    Fill(*PlayerHealthSlider, healthvalue);
    Fill(*EnemyHealthSlider, EnemyHealth);
    ShowUpgrade(*healthButton, "HEALTH", HealthLevel());
    ShowUpgrade(*powerButton, "POWER", PowerLevel());
}

void StatsManager::IncreaseHealth() {
    if (TryToPay(HealthLevel())) return RewardHealth();
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::Update_TwerkHealth, this);
}

void StatsManager::IncreasePower() {
    if (TryToPay(PowerLevel())) return RewardPower();
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::Update_TwerkPower, this);
}

void StatsManager::RewardHealth() {
    Vexa::PlayRewardButtonSound();
    // Stored before `SetButtonUI`, which reads the level, the health and the next price back.
    StoreHealthUpgrade();
    healthButton->PlayArrowAnimation();
    SetButtonUI();
}

void StatsManager::RewardPower() {
    Vexa::PlayRewardButtonSound();
    StorePowerUpgrade();
    powerButton->PlayArrowAnimation();
    SetButtonUI();
}

void StatsManager::ReducePlayerHealth() {
    Hurt(healthvalue, RollCounterHit(), *PlayerTextAnim);
}

void StatsManager::HurtEnemy(int damage) {
    Hurt(EnemyHealth, damage, *EnemyTextAnim);
}

}  // namespace twerk
}  // namespace brawn
