#pragma once

namespace brawn {

class ControlsScript;
struct FightEvent;

/// The sparks, sounds, shakes and vibrations that go with an event of that fighter.
void PlayFightEffects(const FightEvent& event, ControlsScript& fighter);

}  // namespace brawn
