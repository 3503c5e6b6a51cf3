#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The root of the punch-the-object mini-game, with its fairground, cameras and interface.
Template PunchObjectTemplate();

}  // namespace brawn
