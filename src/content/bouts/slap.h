#pragma once

#include "engine/scene/template.h"

namespace brawn {

class GameController;

/// What every slap scene has: the bout, its numbers, standing places, camera, sounds, crowd and interface.
/// It leaves out the stage, the table and the slappers.
GameController& AddSlapDuel(GameObject& root);

/// The league's slap duel.
Template SlapModeTemplate();

}  // namespace brawn
