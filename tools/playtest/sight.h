#pragma once

// What can be seen of the running game. Nothing here changes it.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/inspection.h"

namespace brawn::playtest {

/// Those of the interface and of the developer panels, back to front; scrolled-away ones too.
std::vector<UiInspection::ButtonInfo> Buttons();
std::vector<std::string> Texts();

/// The enabled components of that class on active objects, in the order of the hierarchy.
std::vector<Component*> ComponentsNamed(const std::string& className);

/// The character that walks the sandbox, or null.
GameObject* SandboxPlayer();
/// Whether the joystick steers it.
bool CanMove();
/// The class of the hub's live current screen.
std::optional<std::string> ScreenName();
std::string GamePlayName();

}  // namespace brawn::playtest
