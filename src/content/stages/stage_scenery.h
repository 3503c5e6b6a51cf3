#pragma once

#include <string>

#include "engine/scene/template.h"

namespace brawn {

/// A baked stage, brought to life by the names of its nodes: a "Crowd" jumps, a "Beam" sweeps, "Lights" take
/// turns and a "MirrorBall" spins.
Template StageScenery(const std::string& name, std::string model);

}  // namespace brawn
