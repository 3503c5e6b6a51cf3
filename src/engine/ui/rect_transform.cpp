/*
 * Sets up anchors for the common layouts and answers questions of size and position by working out
 * the element's placement afresh on each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/elements.h"

namespace brawn {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 newSize) {
    anchorMin = anchorMax = anchor;
    pivot = Anchor::kCenter;
    anchoredPosition = position;
    size = newSize;
    return *this;
}

RectTransform& RectTransform::Stretch(Insets margins) {
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    size = -margins.Total();
    // Depends on the pivot as it is now, so set that first. Margins of 30 left and 10 right with a
    // centred pivot give a width of -40 and an x of 10.
    anchoredPosition = Vec2{margins.left, margins.bottom} + size * pivot;
    return *this;
}

Vec2 RectTransform::ResolvedSize() const {
    return LocalRectOf(Owner()).Size();
}

Vec2 FittedSize(const GameObject& element, Vec2 given) {
    for (const auto& component : element.Components()) {
        const auto* fitter = dynamic_cast<const SizeFitter*>(component.get());
        // Fitters run in component order, each on the result of the one before.
        if (fitter && component->IsEnabled()) given = fitter->FitSize(given);
    }
    return given;
}

Rect LocalRectOf(const GameObject& element) {
    return PlacementOf(element).rect;
}

Rect ScreenRectOf(const GameObject& element) {
    return PlacementOf(element).ScreenRect();
}

Vec2 ScreenToLocal(const GameObject& element, Vec2 screenPosition) {
    const Vec2 local = PlacementOf(element).ToLocal(screenPosition);
    // A placement that cannot be inverted, as with a scale of zero, may give infinity or NaN; the
    // pivot is returned instead.
    return std::isfinite(local.x + local.y) ? local : Vec2{0};
}

}  // namespace brawn
