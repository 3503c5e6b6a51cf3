#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace brawn {

/// Where an element lies in its parent, in canvas units. An object without one fills its parent.
///
/// The object's own local position is added on top, and its rotation and scale act about the pivot, so any
/// tween or clip can move it and (0, 0, 0) is always "in its place". Nothing is cached: write the fields
/// freely.
class RectTransform final : public Component {
public:
    /// Fractions of the parent. Where the two differ the element stretches with it.
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// Added to the span between the anchors: the whole size, unless it stretches.
    Vec2 size{100};
    /// Keeps its own anchors inside a `LayoutGroup`.
    bool ignoreLayout = false;

    /// Puts the element's centre `position` away from `anchor`.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 newSize);
    /// Fills the parent, less the margins.
    RectTransform& Stretch(Insets margins = {});

    /// The size as laid out, before any scale.
    Vec2 ResolvedSize() const;
};

/// A component that sizes its element to what it holds.
class SizeFitter {
public:
    virtual Vec2 FitSize(Vec2 given) const = 0;

protected:
    ~SizeFitter() = default;
};

/// `given`, after the element's enabled size fitters have had their say.
Vec2 FittedSize(const GameObject& element, Vec2 given);
/// The element's rectangle about its own pivot.
Rect LocalRectOf(const GameObject& element);
/// The box round the element in screen pixels, from the bottom left. For elements of a screen canvas.
Rect ScreenRectOf(const GameObject& element);
/// A screen position in the element's own units, from its pivot: what a child's local position is measured
/// in.
Vec2 ScreenToLocal(const GameObject& element, Vec2 screenPosition);

}  // namespace brawn
