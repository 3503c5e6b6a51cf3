#pragma once

#include <array>

#include "framework/world/player_trigger.h"

namespace brawn {

class Animator;

/// Opens the date menu when the player walks into this woman. Her object, like the other two's, also has a
/// capsule trigger, an animator and a `CircularPathMovement`.
class DateCollider final : public PlayerTrigger {
public:
    int GirlNumber = 0;
    /// The other two.
    Ref<Animator> Girl1;
    Ref<Animator> Girl2;
    /// The player who walked into her.
    Ref<GameObject> Character;

    void Start() override;
    /// Lets everybody walk on, and gives the player a moment to get away.
    void Reactivate();

private:
    void OnPlayerEnter(GameObject& player) override;
    std::array<GameObject*, 3> Girls() const;
    void SetWalking(bool walking);
    void SetTriggers(bool enabled);
    Routine ResetTriggers();
};

}  // namespace brawn
