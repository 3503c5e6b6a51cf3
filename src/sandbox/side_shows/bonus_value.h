#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// The hammer's meter. Its animation sweeps a needle over the prizes.
class BonusValue final : public Component {
public:
    /// Sent as the needle reaches a prize, with that prize's multiplier.
    static constexpr const char* kChangeEvent = "Changemul";

    int MULTIPLIER = 1;

    void OnEnable() override { MULTIPLIER = 1; }
    void OnAnimationEvent(const AnimationEvent& event) override;
    void ButtonTapped();
};

/// Hidden until there is a swing to take.
GameObject& AddBonusMeter(GameObject& parent);

}  // namespace brawn
