#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// Player 1's controls in a match: a tap anywhere attacks, and small buttons kick, jump, block and pause.
/// It covers only its buttons, and those only in a fight.
class FightPad final : public Component {
public:
    Ref<GameObject> buttons;
    /// Shows the pause button while there is a fight to pause.
    Ref<GameObject> pauseHolder;
    Ref<GameObject> pauseBtn;

    static FightPad& Build(GameObject& canvas);

    void Kick();
    void Jump();
    /// For as long as the finger stays down, and a moment even for a tap.
    void Block();
    void Pause();

    void FixedUpdate() override;

private:
    int blockSteps_ = 0;
    bool blockHeld_ = false;
};

}  // namespace brawn
