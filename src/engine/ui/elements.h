#pragma once

// Lays the canvases out, on demand. Drawing, hit tests and inspection all start here; a tick in which none of
// them asks does no layout at all.

#include <vector>

#include "engine/ui/canvas.h"

namespace brawn {

struct Placement {
    /// From the element's own units to screen pixels, or to the world.
    Mat4 matrix{1};
    /// About the pivot.
    Rect rect;

    Rect ScreenRect() const;
    /// Not finite for an element scaled to nothing.
    Vec2 ToLocal(Vec2 screenPosition) const;
};

/// An active object of a canvas, with all that it inherits.
struct Element {
    GameObject* object = nullptr;
    Placement placement;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    float grey = 0;
    bool blocksRaycasts = true;
};

/// Active or not. An object that is under no canvas yet is laid out as if its root covered the screen.
/// With an `ancestor`, the matrix leads only as far as that one's own units.
Placement PlacementOf(const GameObject& element, const GameObject* ancestor = nullptr);

/// Of all the screen canvases, from back to front.
std::vector<Element> ScreenElements();

/// The enabled ones, oldest first.
std::vector<Canvas*> WorldCanvases();
/// From back to front.
std::vector<Element> WorldElements(Canvas& canvas, const Mat4& canvasToWorld);

}  // namespace brawn
