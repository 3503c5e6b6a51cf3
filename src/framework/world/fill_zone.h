#pragma once

#include "framework/world/player_trigger.h"

namespace brawn {

/// An `ActivitySpot` whose ring fills while the player stands on it. Stepping off empties the ring, and a
/// full one does not fill again until the player has left and come back.
class FillZone : public PlayerTrigger {
protected:
    explicit FillZone(float seconds) : seconds_(seconds) {}

    /// The player has stepped on. False leaves the ring empty.
    virtual bool OnBeginFill() { return true; }
    /// The ring has just been emptied.
    virtual void OnFilled() = 0;
    void SetFill(float amount);

private:
    void OnPlayerEnter(GameObject& player) final;
    void OnPlayerExit(GameObject& player) final;
    Routine Increase();

    float seconds_;
    RoutineHandle filling_;
};

}  // namespace brawn
