#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"

namespace brawn {
class HealthBar;
class UpgradeButton;
}  // namespace brawn

namespace brawn::twerk {

/// Both dancers' health, the power of the player's bump, and the upgrades of the two.
class StatsManager final : public Component {
public:
    static inline Ref<StatsManager> Instance;

    int EnemyHealth = 0;
    /// The player's health.
    int healthvalue = 0;
    int MinPower = 0;
    int MaxPower = 0;
    /// What the needle shows.
    int Power = 0;

    Ref<HealthBar> PlayerHealthSlider;
    Ref<HealthBar> EnemyHealthSlider;
    /// The damage, which floats up from whoever took it.
    Ref<Text> PlayerTextAnim;
    Ref<Text> EnemyTextAnim;
    Ref<GameObject> buttonParent;
    Ref<UpgradeButton> healthButton;
    Ref<UpgradeButton> powerButton;

    /// For coins, or for a video when they are short.
    void IncreaseHealth();
    void IncreasePower();
    void RewardHealth();
    void RewardPower();

    void ReducePlayerHealth();
    void ReduceEnemyHealth() { HurtEnemy(Power); }
    void ReduceEnemyHealthFull() { HurtEnemy(EnemyHealth); }

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    /// Reads the profile afresh, for a duel that has yet to begin.
    void SetButtonUI();
    void HurtEnemy(int damage);
};

}  // namespace brawn::twerk
