#pragma once

#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

/// What a player would see and could touch, for tools that play the game. It needs no GL and changes nothing.
/// Rectangles and positions are screen pixels from the bottom left; lists run from back to front.
namespace brawn::UiInspection {

struct ButtonInfo {
    Ref<Selectable> control;
    std::string name;
    Rect rect;
    /// The part of `rect` inside the screen and its masks; empty when scrolled out of view.
    Rect visibleRect;
    bool enabled = false;
    /// The nearest one above it, if any; `OffsetOf` and `ScreenRectOf` tell how to drag it.
    Ref<ScrollView> scrollView;
};

/// Every button, toggle and slider that is shown, covered or not, and those that scrolling would show.
std::vector<ButtonInfo> Buttons();
/// The texts shown on screen, without markup, then those of the world's canvases wherever they stand.
std::vector<std::string> Texts();

struct TapTarget {
    /// What stops the tap; null when it reaches the world.
    Ref<GameObject> hit;
    /// The control that it presses, if any.
    Ref<Selectable> control;
};
TapTarget TapAt(Vec2 screenPosition);

}  // namespace brawn::UiInspection
