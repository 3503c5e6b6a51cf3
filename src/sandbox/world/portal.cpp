#include "sandbox/world/portal.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {

void Portal::OnTriggerEnter(Collider& other) {
    if (!Vexa::player || !other.Owner().IsChildOf(*Vexa::player)) return;
    Vexa::PlayPanelChangeSound();
    Vexa::PlaySound({"sounds/portal.wav"});
    Vexa::FreezePlayer();
    GameConstants::isBeach = leadsToBeach_;
    Vexa::ReturnToSandbox();
}

}  // namespace brawn
