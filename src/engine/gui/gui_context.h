#pragma once

// What the GUI's controls and its renderer share.

#include <imgui.h>

namespace brawn::Gui {

/// Built on first use and kept for the life of the process, as the renderer keeps its texture.
ImFontAtlas& Fonts();
/// What the last tick made, or null if it made nothing.
const ImDrawData* Picture();

}  // namespace brawn::Gui
