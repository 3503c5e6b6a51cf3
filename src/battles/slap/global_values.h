#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace brawn {

/// The numbers of the slap duel. The component loads them when a bout is made.
class GlobalValues final : public Component {
public:
    static constexpr int kBonusSlaps = 3;

    static inline Ref<GlobalValues> current;
    static inline int& Level = PerRun<int>(1);
    static inline int& PlayerHealth = PerRun<int>(0);
    static inline int& EnemyHealth = PerRun<int>(0);
    static inline int& MinPower = PerRun<int>(0);
    /// Doubled for a super slap.
    static inline int& MaxPower = PerRun<int>(0);
    static inline int& Coins = PerRun<int>(0);
    /// The settings panel's two switches: 0 is on.
    static inline int& Sound = PerRun<int>(0);
    static inline int& Vibrate = PerRun<int>(0);
    /// Of the slap that is under way, and its share of `MaxPower`.
    static inline int& Power = PerRun<int>(0);
    static inline float& PowerPercentage = PerRun<float>(0.0f);
    /// A prop stands in for the opponent, and has to break within `TurnLeft` slaps.
    static inline bool& isBonus = PerRun<bool>(false);
    static inline int& TurnLeft = PerRun<int>(int{kBonusSlaps});
    /// The player is taking the extra slap after a loss.
    static inline bool& OneSlap = PerRun<bool>(false);
    static inline bool& isSuperSlap = PerRun<bool>(false);

    /// The opponent's full health at the stored level.
    static int GetEnemyHealth();
    static int StoredHealth();
    static int StoredMaxPower();
    /// Sets `Power` and `PowerPercentage`.
    static void SetPower(int power);

    void Awake() override;
};

}  // namespace brawn
