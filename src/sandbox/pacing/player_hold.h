#pragma once

#include "engine/scene/ref.h"

namespace brawn {

class CharacterSandboxMovement;

/// Freezes the player for something that interrupts whatever else is going on, and so must not free one whom
/// a station or a show has frozen, before it or since.
class PlayerHold {
public:
    void Take();
    void LetGo();

private:
    /// Null unless it was this that froze him.
    Ref<CharacterSandboxMovement> held_;
    int freezeCount_ = 0;
};

}  // namespace brawn
