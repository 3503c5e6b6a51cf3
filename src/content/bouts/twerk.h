#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The twerk duel, for the loading screen to build once the club and the two dancers are chosen.
Template TwerkTemplate();

}  // namespace brawn
