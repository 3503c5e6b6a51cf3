#pragma once

// What the dates are made of: the three women, the clips of the town and the bedroom, and the room itself.

#include "content/characters/character_look.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/template.h"

namespace brawn {

struct StageOptions;

inline constexpr int kGirlCount = 3;

const char* GirlName(int girlNumber);
CharacterLook GirlLook(int girlNumber);
/// A character at the normal scale, with no animator.
Template GirlTemplate(int girlNumber);

/// Starts in "Stroll", whose feet keep pace with 5 units a second. It also has "Idle".
AnimatorController GirlStrollController();

/// Both start in "Idle" and have "Wave", "Dance" and "Kiss". Their events go to a `DateActor`, which
/// `AddDateActor` supplies.
AnimatorController BedroomGirlController();
AnimatorController BedroomBoyController();
/// Lets a spawned character pull the faces and make the noises of the bedroom's clips.
void AddDateActor(GameObject& character);

/// The hearts of the kiss, for a child at the bedroom's origin. They play while it is shown.
Template KissHearts();

/// The room with its light and music, about the marks that `BedRoomModule` gives the pair and the camera.
/// The module and the hearts are the caller's to add to `prefab`.
StageOptions BedroomSet();

}  // namespace brawn
