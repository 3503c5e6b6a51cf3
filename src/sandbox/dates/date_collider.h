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
    /// Lets everybody walk on. None asks the player again until he has been out of her reach.
    void Reactivate();

private:
    void OnPlayerEnter(GameObject& player) override;
    std::array<DateCollider*, 3> Girls();
    void SetWalking(bool walking);
    /// Switches her trigger off until the player has walked away from where she walks.
    void WaitForLeaving(Ref<GameObject> player);
    Routine ResetTriggers(Ref<GameObject> player);
    bool IsOutOfReach(const GameObject& player) const;
};

}  // namespace brawn
