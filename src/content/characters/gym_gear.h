#pragma once

#include "content/characters/character_look.h"
#include "engine/scene/template.h"

namespace brawn {

/// "Squat", "Curl", "PushUp", "FarmPushUp" and "BenchPress": each is one repetition from rest to rest, about
/// the character's origin and without events. Push-ups have the head toward +z, the bench press toward -z.
inline constexpr const char* kGymClips = "models/clips/gym.glb";

/// Gives a character that was built with `look` a `GymEquipmentManager`: a barbell (`rod`), two dumbbells
/// (`dumbell`) and the three racks.
void AddGymGear(GameObject& character, const CharacterLook& look);

/// For the `girlPropContainer`: a bar with a cheering fan seated at each end.
Template PropGirlsTemplate();
/// For either trophy container.
Template TrophyPropTemplate();

}  // namespace brawn
