/*
 * Takes hold of the player if his movement is enabled, and notes the freeze count, so that a count
 * changed by somebody else's freeze keeps `LetGo` from freeing him.
 */
#include "sandbox/pacing/player_hold.h"

#include "framework/hub/vexa.h"
#include "framework/world/character_sandbox_movement.h"

namespace brawn {

void PlayerHold::Take() {
    auto* movement = Vexa::player ? Vexa::player->Get<CharacterSandboxMovement>() : nullptr;
    if (!movement || !movement->IsEnabled()) return;
    movement->Deactivate();
    held_ = movement;
    // Read after `Deactivate`, so that this freeze is not itself taken for a change.
    freezeCount_ = movement->FreezeCount();
}

void PlayerHold::LetGo() {
    // Emptied as it is read: a second call finds null and does nothing.
    const Ref<CharacterSandboxMovement> movement = std::exchange(held_, nullptr);
    if (movement && movement->FreezeCount() == freezeCount_) movement->Reactive();
}

}  // namespace brawn
