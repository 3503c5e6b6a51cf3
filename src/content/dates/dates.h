#pragma once

// Where the dates join the town, the home screen and the configuration.

#include "engine/scene/template.h"

namespace brawn {

struct StageOptions;

/// The three women, each strolling round her part of the café terrace.
void AddTerraceWomen(GameObject& world);
/// The home screen with its date menu and the bedroom's buttons filled in.
Template WithDateScreens(Template home);
StageOptions BedroomStage();

}  // namespace brawn
