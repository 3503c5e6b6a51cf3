#pragma once

#include "engine/physics/collider.h"
#include "framework/world/character_sandbox_movement.h"

namespace brawn {

/// The base of whatever happens when the sandbox player walks into its object's trigger. No other body
/// counts.
class PlayerTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) final {
        if (IsPlayer(other)) OnPlayerEnter(other.Owner());
    }
    void OnTriggerExit(Collider& other) final {
        if (IsPlayer(other)) OnPlayerExit(other.Owner());
    }

protected:
    virtual void OnPlayerEnter(GameObject& /*player*/) {}
    virtual void OnPlayerExit(GameObject& /*player*/) {}

private:
    static bool IsPlayer(const Collider& other) {
        return !other.isTrigger && other.Owner().Get<CharacterSandboxMovement>();
    }
};

}  // namespace brawn
