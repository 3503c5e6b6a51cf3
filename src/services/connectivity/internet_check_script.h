#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// Freezes the game behind a panel for as long as the device is offline. It lasts the run.
class InternetCheckScript final : public Component {
public:
    Ref<GameObject> timeoutMenu;

    /// Checks now, and every five seconds from now.
    void InternetCheckButton();
    /// Checks once.
    void TryAgain();

    void Start() override;

private:
    Routine Watch();

    RoutineHandle watch_;
    /// The time scale to go back to: 0 if the game already stood still.
    float scaleWhenOnline_ = 1;
};

/// The watch and its panel.
Template ConnectivityWatch();

}  // namespace brawn
