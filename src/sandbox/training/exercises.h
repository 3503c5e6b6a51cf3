#pragma once

#include "framework/character/gym_equipment_manager.h"
#include "sandbox/training/training_mode.h"

namespace brawn {

/// Squats, or with `isBicepMode` curls. These have a variation and a combo bonus, and teach the first visit.
class BackSquatMode : public TrainingMode {
public:
    /// A combo fuller than this earns the bonus.
    static constexpr float kBonusFill = 0.8f;

    bool isBicepMode = false;
    /// The variations: one across the shoulders, or one in each hand.
    Template propGirls;
    Template trophyProp;

    /// The lesson's hand on the tap area, its dim, its free auto-tap, and its hand on the back button.
    Ref<GameObject> FingerTutortial;
    Ref<GameObject> Tutorial;
    Ref<GameObject> TutorialAutoPunch;
    Ref<GameObject> Finger;

    void AddPropGirls() override;
    void TurtoialAutoClick();
    void ExitSquatsGamemode();
    void ExitBicepmodeGamemode() { Exit(true); }

    bool HasComboBonus() const override { return taps_.ComboFill() > kBonusFill; }
    bool IsStraining() const override;

    void OnEnable() override;
    void Update() override;

private:
    PluginCallbackManager::Reward AutoTapReward() const override {
        return PluginCallbackManager::AutoClicker;
    }
    void TakeEquipment() override;
    void OnCameraArrived() override;
    void OnAutoTapEnded() override;
    void HandBack() override;
    std::vector<Ref<GameObject>> VariationHolders() const;

    /// Frames of effort so far.
    int punches_ = 0;
    bool isFreeAutoTap_ = false;
};

class TreadmillMode final : public BackSquatMode {};

/// An exercise whose load comes from a rack of props, with a card of its own in place of the power card.
class RackMode : public TrainingMode {
public:
    void OnShow() override;
    void AddPropGirls() override;

protected:
    void ExitAndRestoreCards(Ref<GameObject> DefaultMainMenu::*card);
    const char* BackAdsLogText() const override { return "back button ads on:"; }
};

class BenchPressMode final : public RackMode {
public:
    void ExitBenchPressGamemode();

private:
    PluginCallbackManager::Reward AutoTapReward() const override {
        return PluginCallbackManager::AutoClickerBenchpress;
    }
    void TakeEquipment() override { Equipment().BenchContainerSetterFarm(); }
    void HandBack() override;
    const char* BackAdsLogText() const override { return "Back button ads on:"; }
};

class PushUpsMode final : public RackMode {
public:
    void ExitPushupGamemode();

private:
    PluginCallbackManager::Reward AutoTapReward() const override {
        return PluginCallbackManager::AutoClickerPushUps;
    }
    void TakeEquipment() override { Equipment().BackContainerSetter(); }
    void HandBack() override;
};

class PushUpFarm final : public RackMode {
public:
    void ExitPushupGamemode();

private:
    PluginCallbackManager::Reward AutoTapReward() const override {
        return PluginCallbackManager::AutoClickerPushUpsFarm;
    }
    void TakeEquipment() override { Equipment().BackContainerSetterFarm(); }
    void HandBack() override;
};

}  // namespace brawn
