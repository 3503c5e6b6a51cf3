/*
 * Sells single steps of the six gym upgrades for coins and, when coins are short, offers a video
 * instead. A tap goes through Buy, which either takes the coins and runs the card's pay-off at
 * once, or asks for an ad with a reward id. The reward's own method then hands the matching
 * pay-off to Pay. Both routes end in the card's Raise, which stores the level in the profile, so
 * the cards can be redrawn from there at any time.
 */
#include "meta/upgrades/character_update_system.h"

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "framework/config/character_info.h"
#include "framework/gym/gym_modes.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/upgrade_button.h"
#include "meta/home/default_main_menu.h"
#include "meta/upgrades/tutorial_update_buttons.h"
#include "sandbox/stations/station_controllers.h"
#include "sandbox/stations/stations.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

using Panel = CharacterUpdateSystem;
using Rewards = PluginCallbackManager;

/// The fighter and the running exercise feel new stamina at once.
void ApplyStamina() {
    Log::Info("reaching the reward function");
    if (CharacterInfo* player = Vexa::GetPlayer1()) {
        player->maxGaugePoints = SaturatingTruncate(GameConstants::GetStamina());
    }
    if (Vexa::gymModes) Vexa::gymModes->ResetMaxGuage();
}

// Takes the step as a member pointer, so each stat button can name the one that follows it. Once
// the tutorial has gone the instance is empty and the call does nothing.
void AdvanceTutorial(void (Tutorial_Update_Buttons::*step)()) {
    if (Tutorial_Update_Buttons* tutorial = Tutorial_Update_Buttons::instance.Get()) (tutorial->*step)();
}

}  // namespace

// A stat has a separate pay-off for videos, worth kVideoLevels instead of one level. The props
// further down use the same pay-off for coins and videos.
void PluginCallbackManager::Update_Damage() {
    Pay(&Panel::Video_Addition_Damage, upgrades::kDamage.attribute);
}

void PluginCallbackManager::Update_Income() {
    Pay(&Panel::Video_Addition_Income, upgrades::kIncome.attribute);
}

void PluginCallbackManager::Update_Stamina() {
    Log::Info("reaching plugin callback manager");
    Pay(&Panel::Video_Addition_Stamina, upgrades::kStamina.attribute);
}

void PluginCallbackManager::Update_PushItem() {
    Pay(&Panel::PushUpItem, upgrades::kPushUpProp.attribute);
}

void PluginCallbackManager::Update_PushItemFarm() {
    Pay(&Panel::PushUpItemFarm, upgrades::kPushUpPropFarm.attribute);
}

void PluginCallbackManager::Update_BenchItem() {
    Pay(&Panel::BenchItem, upgrades::kBench.attribute);
}

// The one list that the redraws and the lock loop over. A new card has to be added here, or it
// keeps its old price and never locks.
std::array<UpgradeCard*, 6> CharacterUpdateSystem::Cards() {
    return {&damageData, &incomeData, &staminaData, &pushUpPropData, &pushUpPropFarmData, &Bench};
}

// Battles and gifts change the coins while the cards are hidden.
void CharacterUpdateSystem::OnEnable() {
    DisplayStats();
}

void CharacterUpdateSystem::Start() {
    // The hook is static and can be called when this panel is gone, so it holds a Ref and tests it
    // instead of capturing a bare this.
    DefaultMainMenu::updateCards = [self = Ref<Panel>{*this}] {
        if (self) self->ChangeBG();
    };
}

void CharacterUpdateSystem::OnDestroy() {
    DefaultMainMenu::updateCards = nullptr;
}

// Repeats only the price offers. Use UpdatePrices when a level may have changed, and DisplayStats
// when a prop's picture may have too.
void CharacterUpdateSystem::ChangeBG() {
    for (UpgradeCard* card : Cards()) card->SetPrice();
}

void CharacterUpdateSystem::UpdatePrices() {
    for (UpgradeCard* card : Cards()) card->UpdateStats();
}

void CharacterUpdateSystem::DisplayStats() {
    UpdatePrices();
    for (UpgradeCard* card : Cards()) card->ChangeSprite();
}

void CharacterUpdateSystem::UpdateBtns() {
    // This only ever adds locks: for an owned character it returns and leaves the cards as they
    // are.
    if (GameConstants::IsItemUnlocked(Vexa::CurrentCharacter().characterID)) return;
    for (UpgradeCard* card : Cards()) card->UpdateButton->Lock("Locked");
}

bool CharacterUpdateSystem::Buy(UpgradeCard& card, void (Panel::*payOff)(), Rewards::Reward video) {
    if (!card.IsAffordable()) {
        // Nothing is paid or raised on this path. The reward arrives later through
        // PluginCallbackManager, and the false result keeps the tutorial on its present card.
        Counter.ShowAdFor(video, this);
        return false;
    }
    // The price has to be taken before the pay-off, because it grows with the level. Damage at
    // level 3 costs 50 * 3 + 50 = 200, but right after the raise GetPrice would answer 250.
    GameConstants::UpdateCoins(-card.GetPrice());
    (this->*payOff)();
    // Raise has already redrawn the card that was bought; the other five need it because they
    // share the same, now smaller, balance.
    UpdatePrices();
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    GameAnalyticsManager::AttributeUpdate(card.terms.attribute, UnlockMethod::Coins);
    return true;
}

void CharacterUpdateSystem::AddDamage() {
    if (Buy(damageData, &Panel::Addition_Damage, Rewards::Update_Damage)) {
        AdvanceTutorial(&Tutorial_Update_Buttons::UpgradeIncome);
    }
}

void CharacterUpdateSystem::AddIncome() {
    if (Buy(incomeData, &Panel::Addition_Income, Rewards::Update_Income)) {
        AdvanceTutorial(&Tutorial_Update_Buttons::UpgradeStamina);
    }
}

void CharacterUpdateSystem::AddStamina() {
    if (Buy(staminaData, &Panel::Addition_Stamina, Rewards::Update_Stamina)) {
        AdvanceTutorial(&Tutorial_Update_Buttons::EndUpgradeButtonsTutorial);
    }
}

void CharacterUpdateSystem::NewPushupIten() {
    Buy(pushUpPropData, &Panel::PushUpItem, Rewards::Update_PushItem);
}

void CharacterUpdateSystem::NewPushupItenFarm() {
    Buy(pushUpPropFarmData, &Panel::PushUpItemFarm, Rewards::Update_PushItemFarm);
}

void CharacterUpdateSystem::BenchItemUpgrade() {
    Buy(Bench, &Panel::BenchItem, Rewards::Update_BenchItem);
}

void CharacterUpdateSystem::Addition_Damage() {
    damageData.Raise(1);
    if (DefaultMainMenu::updateHealthInfo) DefaultMainMenu::updateHealthInfo();
}

void CharacterUpdateSystem::Addition_Income() {
    incomeData.Raise(1);
}

void CharacterUpdateSystem::Addition_Stamina() {
    staminaData.Raise(1);
    // Comes after Raise, so that the new level is already in the profile when the stamina is read.
    ApplyStamina();
}

void CharacterUpdateSystem::Video_Addition_Damage() {
    damageData.Raise(upgrades::kVideoLevels);
}

void CharacterUpdateSystem::Video_Addition_Income() {
    incomeData.Raise(upgrades::kVideoLevels);
}

void CharacterUpdateSystem::Video_Addition_Stamina() {
    staminaData.Raise(upgrades::kVideoLevels);
    ApplyStamina();
}

void CharacterUpdateSystem::PushUpItem() {
    pushUpPropData.Raise(1);
    // The instance is used without a null check, so the IsInUse test has to stay in front of it.
    // The same holds for the farm and the bench.
    if (IsInUse(Station::PushUp)) PushUpController::instance->ChangePushupItem();
    // The picture follows the station's own level, not the one Raise has just stored, so it is
    // refreshed after the station has had its turn.
    pushUpPropData.ChangeSprite();
}

void CharacterUpdateSystem::PushUpItemFarm() {
    pushUpPropFarmData.Raise(1);
    if (IsInUse(Station::PushUpFarm)) PushUpControllerFarm::instance->ChangePushupItem();
    pushUpPropFarmData.ChangeSprite();
}

void CharacterUpdateSystem::BenchItem() {
    Bench.Raise(1);
    if (IsInUse(Station::Bench)) BenchPressController::instance->ChangeBenchItem();
    Bench.ChangeSprite();
}

}  // namespace brawn
