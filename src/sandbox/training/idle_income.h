#pragma once

#include "engine/scene/component.h"

namespace brawn {

/// On a player who is training: pays for each repetition.
class IdleIncome final : public Component {
public:
    static constexpr const char* kEvent = "GiveCoins";

    /// The coins for one repetition.
    static int Pay(int income, bool hasComboBonus);

    /// Pays coins and experience, but only while the header shows income.
    void GiveCoins();

    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.name == kEvent) GiveCoins();
    }
};

}  // namespace brawn
