#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The gym mode of the punching bag, with both bags and its corner of the gym.
Template PunchingBagTemplate();

}  // namespace brawn
