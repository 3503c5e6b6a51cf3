#pragma once

#include <array>

#include "meta/upgrades/upgrade_card.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

/// The six upgrade cards of the gym. A tap buys one step with coins, or offers a video when they are short.
class CharacterUpdateSystem final : public Component {
public:
    using PlayerData = UpgradeCard;

    PlayerData damageData{upgrades::kDamage};
    PlayerData incomeData{upgrades::kIncome};
    PlayerData staminaData{upgrades::kStamina};
    PlayerData pushUpPropData{upgrades::kPushUpProp};
    PlayerData pushUpPropFarmData{upgrades::kPushUpPropFarm};
    PlayerData Bench{upgrades::kBench};
    /// One for the whole panel.
    AdGuard Counter;

    // The cards' buttons

    void AddDamage();
    void AddIncome();
    void AddStamina();
    void NewPushupIten();
    void NewPushupItenFarm();
    void BenchItemUpgrade();

    // What coins and videos pay for

    void Addition_Damage();
    void Addition_Income();
    void Addition_Stamina();
    void Video_Addition_Damage();
    void Video_Addition_Income();
    void Video_Addition_Stamina();
    void PushUpItem();
    void PushUpItemFarm();
    void BenchItem();

    /// Redraws every card's offer, for a new balance.
    void ChangeBG();
    /// Redraws the levels too.
    void UpdatePrices();
    /// And the pictures of the props.
    void DisplayStats();
    /// Locks every card while the chosen character is not owned.
    void UpdateBtns();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::array<PlayerData*, 6> Cards();
    /// False when the coins were short and a video was asked for instead.
    bool Buy(PlayerData& card, void (CharacterUpdateSystem::*payOff)(), PluginCallbackManager::Reward video);
};

}  // namespace brawn
