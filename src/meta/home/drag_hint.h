#pragma once

#include "framework/ui_kit/place.h"

namespace brawn {

class GameObject;

/// A glove that traces a figure of eight. It takes no taps.
GameObject& AddDragHint(GameObject& parent, const kit::Place& place);

}  // namespace brawn
