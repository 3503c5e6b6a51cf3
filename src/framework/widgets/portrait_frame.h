#pragma once

#include "engine/core/math.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// A fighter's coloured square on a HUD. Returns the picture in it, for `ShowPortrait`; the hair may stick
/// out.
Image& AddPortraitFrame(GameObject& parent, const kit::Place& place, Color color);

}  // namespace brawn
