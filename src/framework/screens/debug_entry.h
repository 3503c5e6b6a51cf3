#pragma once

#include "framework/ui_kit/operation.h"
#include "framework/ui_kit/place.h"

namespace brawn {

class GameObject;

/// A spot that takes presses with no look, dip or sound to give it away.
void AddSecretButton(GameObject& parent, const kit::Place& place, kit::Operation<> operation);

/// Opens the debug panel, if the configuration has one, and has the hub open it at every later start.
void UnlockDebugMenu();

}  // namespace brawn
