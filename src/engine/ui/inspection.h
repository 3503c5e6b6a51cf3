#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

/// What a player would see and could touch, for tools that play the game. It needs no GL and changes nothing.
/// Rectangles and positions are screen pixels from the bottom left; lists run from back to front.
namespace brawn {
class Camera;
}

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

struct TextBox {
    std::string text;
    /// Round its letters and their outline; a world text's as `camera` sees it.
    Rect ink;
    /// The same without the outline, which a neighbour's may share.
    Rect letters;
    /// What the screen and its masks leave in view.
    Rect clip;
    /// In a canvas that stands in the world.
    bool inWorld = false;
    /// In one that turns to face the camera: a name that floats there, rather than one painted on the ground.
    bool floats = false;
    /// Its own and its groups'.
    float alpha = 1;
    /// Among the screen's elements from back to front; -1 in the world, which lies behind them all.
    int order = -1;
    /// A world text's `letters`, round them in the world.
    std::array<Vec3, 4> corners{};
};
/// Where the letters of `Texts` stand. World texts are left out without a camera, and so are those behind it
/// or out of the frame.
std::vector<TextBox> TextBoxes(const Camera* camera);

struct Cover {
    /// In view, in screen pixels.
    Rect rect;
    /// As in `TextBox`.
    int order = 0;
    /// A board with writing of its own on it, rather than a pointer, a needle or an icon.
    bool isBoard = false;
    Ref<GameObject> object;
};
/// The screen's pictures that all but hide what lies under them.
std::vector<Cover> Covers();

struct Readout {
    /// Its object's name, after its parent's and grandparent's.
    std::string name;
    /// What it is part of, its grandparent: its own marks, trims and badges lie over it there.
    Ref<GameObject> widget;
    /// In view, in screen pixels.
    Rect rect;
    /// Its own and its groups'.
    float alpha = 1;
    /// As in `TextBox`.
    int order = 0;
};
/// The screen's pictures that fill to show a quantity: bars, rings and clocks.
std::vector<Readout> Readouts();

struct TapTarget {
    /// What stops the tap; null when it reaches the world.
    Ref<GameObject> hit;
    /// The control that it presses, if any.
    Ref<Selectable> control;
};
TapTarget TapAt(Vec2 screenPosition);

}  // namespace brawn::UiInspection
