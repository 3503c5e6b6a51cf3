#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// Gives the engine the game's scenes, in the order in which a launch passes through them.
void RegisterScenes();

/// Asks for consent, once.
Template ConsentScene();
/// Starts the services that outlive it, behind the logo.
Template LoaderScene();
/// The hub and its camera. Normal play never leaves it.
Template MainMenuScene();

}  // namespace brawn
