#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The logo over a bar that fills in `seconds`. The logo stands where the intro screen will have it.
Template Splash(float seconds);

}  // namespace brawn
