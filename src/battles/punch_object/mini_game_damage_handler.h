#pragma once

#include "engine/scene/component.h"

namespace brawn {

/// Takes a landed punch off the target's health, shows it, and decides what comes next.
class MiniGameDamgeHandler final : public Component {
public:
    void ApplyDamage();

private:
    Routine showPunchPower();
    /// The next punch after `seconds`; with none left the retry, and after that the loss.
    void GoOn(float seconds);
};

}  // namespace brawn
