#pragma once

#include "engine/ui/rect.h"

namespace brawn::kit {

/// The strip at the top of the screen that a notch may cover.
inline constexpr float kSafeTop = 60;
/// The strip at the bottom that belongs to the banner.
inline constexpr float kBannerHeight = 160;
/// No control takes the finger in less than this, each way.
inline constexpr float kMinTouchSize = 130;

/// Where a widget goes in its parent. A width or height of 0 leaves the widget its usual one.
struct Place {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    /// From the anchor to the widget's centre, y up.
    Vec2 offset{0};
    /// Along an axis that stretches, what is added to the parent's length.
    Vec2 size{0};

    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    /// The same place, with `usual` for whichever length was left open.
    Place OrSize(Vec2 usual) const {
        Place sized = *this;
        for (const int axis : {0, 1}) {
            if (!Stretches(axis) && size[axis] == 0) sized.size[axis] = usual[axis];
        }
        return sized;
    }
};

// x and y lead to the widget's CENTRE. From an edge they run inward; from the middle, right and up.

inline Place At(Vec2 anchor, float x, float y, float width = 0, float height = 0) {
    return {anchor, anchor, {anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y}, {width, height}};
}
inline Place Center(float x = 0, float y = 0, float width = 0, float height = 0) {
    return At(Anchor::kCenter, x, y, width, height);
}
inline Place Top(float x, float down, float width = 0, float height = 0) {
    return At(Anchor::kTop, x, down, width, height);
}
inline Place Bottom(float x, float up, float width = 0, float height = 0) {
    return At(Anchor::kBottom, x, up, width, height);
}
inline Place Left(float in, float y, float width = 0, float height = 0) {
    return At(Anchor::kLeft, in, y, width, height);
}
inline Place Right(float in, float y, float width = 0, float height = 0) {
    return At(Anchor::kRight, in, y, width, height);
}
inline Place TopLeft(float in, float down, float width = 0, float height = 0) {
    return At(Anchor::kTopLeft, in, down, width, height);
}
inline Place TopRight(float in, float down, float width = 0, float height = 0) {
    return At(Anchor::kTopRight, in, down, width, height);
}
inline Place BottomLeft(float in, float up, float width = 0, float height = 0) {
    return At(Anchor::kBottomLeft, in, up, width, height);
}
inline Place BottomRight(float in, float up, float width = 0, float height = 0) {
    return At(Anchor::kBottomRight, in, up, width, height);
}

/// For an item of a row, a column or a grid, which decides where it goes. `{}` keeps its usual size.
inline Place Sized(float width, float height = 0) {
    return Center(0, 0, width, height);
}

/// Fills the parent, less the margins: left, top, right, bottom.
inline Place Stretch(Insets margins) {
    return {Anchor::kBottomLeft, Anchor::kTopRight,
            Vec2{margins.left - margins.right, margins.bottom - margins.top} * 0.5f, -margins.Total()};
}
inline Place Stretch(float margin = 0) {
    return Stretch(Insets::All(margin));
}
/// At most `width` wide about the middle, and as tall as the parent less `top` and `bottom`: a list that
/// keeps the proportions of a phone on a wider screen.
inline Place Down(float width, float top, float bottom) {
    return {{0.5f, 0}, {0.5f, 1}, {0, (bottom - top) * 0.5f}, {width, -(top + bottom)}};
}
/// As wide as the parent less `margin` each side, `y` inward from `Anchor::kTop`, `kCenter` or `kBottom`.
inline Place Across(Vec2 anchor, float y, float height = 0, float margin = 0) {
    return {{0, anchor.y}, {1, anchor.y}, At(anchor, 0, y).offset, {-2 * margin, height}};
}

}  // namespace brawn::kit
