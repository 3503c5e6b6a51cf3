/*
 * Answers the player's entry with sounds and a freeze, then records which map is wanted before
 * asking for the return.
 */
#include "sandbox/world/portal.h"

#include "engine/audio/audio_clip.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {

void Portal::OnPlayerEnter(GameObject& /*player*/) {
    Vexa::PlayPanelChangeSound();
    Vexa::PlaySound({"sounds/portal.wav"});
    Vexa::FreezePlayer();
    GameConstants::isBeach = leadsToBeach_;
    Vexa::ReturnToSandbox();
}

}  // namespace brawn
