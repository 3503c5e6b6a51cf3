#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brawn {

/// Turns a watched video into the reward that the player was promised. A feature asks with
///
///     PluginCallbackManager::ShowAdFor(PluginCallbackManager::GainMoney, this);
///
/// and defines its kind beside itself:
///
///     void PluginCallbackManager::GainMoney() { Pay(&TreasureChest::GainMoney, "RA_TreasureChest"); }
///
/// Exactly one must be enabled: two would pay everything twice.
class PluginCallbackManager final : public Component {
public:
    using Reward = void (*)();

    /// The armed kind. It stays armed, paid or not, until the next one replaces it.
    static Reward& reward;
    /// Whom the armed kind pays.
    static inline Ref<Component> extraScripts;

    /// Without a target, `extraScripts` stays as it is.
    static void Arm(Reward kind, Component* target = nullptr);
    /// Arms the kind and asks for the video. It is paid on a later tick, and only if watched to the end.
    static void ShowAdFor(Reward kind, Component* target = nullptr);

    // Home screen, upgrades and selection
    static void GeneralReward();
    static void DoubleGameIncome();
    static void Update_Income();
    static void Update_Damage();
    static void Update_Stamina();
    static void Update_PushItem();
    static void Update_PushItemFarm();
    static void Update_BenchItem();
    static void UnlockTrialCharacter();
    static void UnlockRewardedCharacter();
    static void UnlockRewardedProps();
    static void UnlockTrialCharacterFromCutscene();
    static void UnlockLevel();

    // Gifts and the screens after a battle
    static void AdditionalLootBox();
    static void FreeSpin();
    static void NextDailyReward();
    static void UnlockKitWelcomeBack();
    static void UnlockHeadGearWelcomeBack();
    static void ClaimMoneyWelcomeBack();
    static void DoubleRewardChallanges();
    static void SummaryRewardMultiplier();
    static void DoubleRewardMapMode();

    // Training
    static void AutoClicker();
    static void AutoClickerPushUps();
    static void AutoClickerPushUpsFarm();
    static void AutoClickerBenchpress();
    static void ChangeGymVariation();
    static void PunchingBagAutoClicker();
    static void PunchingBagVariation();

    // Around town
    static void DateReward();
    static void DanceReward();
    static void KissReward();
    static void GainMoney();
    static void BonusHammer();
    static void DanceInSandbox();
    static void UnlockSumomode();
    static void ArmWrestle();
    static void PlayTwerk();

    // Battles
    static void ReviveMe();
    static void PlayAdCombo();
    static void RevivePlayer();
    static void Update_TwerkPower();
    static void Update_TwerkHealth();
    static void ReviveInTwerk();
    static void TwerkFire();
    static void Update_SumoPower();
    static void Update_SumoHealth();
    static void Sumo_Revive();
    static void Update_SlapHealth();
    static void Update_SlapPower();
    static void MaxSlapHealth();
    static void ExtraSlap();
    static void DoubleSlapPower();
    static void ReviveInArmWrestle();

    // What the kinds are made of

    /// The target, or null if it is gone or is no `T`.
    template <class T>
    static T* Armed() {
        return dynamic_cast<T*>(extraScripts.Get());
    }
    /// Calls the pay-off on the target, then reports `event`. Without an `Armed<T>` it does neither.
    template <class T>
    static void Pay(void (T::*payOff)(), std::string_view event = {}) {
        T* target = Armed<T>();
        if (!target) return;
        (target->*payOff)();
        Report(event);
    }
    /// As `Pay`, and lets go of the target so that another video cannot pay it again.
    template <class T>
    static void PayOnce(void (T::*payOff)(), std::string_view event = {}) {
        Pay(payOff, event);
        extraScripts = nullptr;
    }
    /// A name that begins with "RA_" is a reward event; any other is an attribute bought with a video.
    static void Report(std::string_view event);

    /// Loads the scene that follows the active one.
    void LoadScene();

    void OnEnable() override;
    void OnDisable() override;

private:
    void GaveReward();
    void NoRewardedVideo();
};

}  // namespace brawn
