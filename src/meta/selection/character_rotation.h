#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"

namespace brawn {

/// Turns a model about the vertical by dragging across its element: a flick the width of the element, at
/// `speedMultiplier` 1, turns it half round. Dragging right turns it to its left.
class CharacterRotation final : public PointerHandler {
public:
    /// In screen pixels; left empty, the element's own rectangle.
    Rect swipeBoundary;
    Ref<GameObject> rotatingObject;
    float speedMultiplier = 2;

    /// Degrees about y for a drag moving at `speed` pixels a second, over one frame of `frameSeconds`.
    static float TurnFor(Vec2 speed, float frameSeconds, float boundaryWidth, float multiplier);

    bool WantsDrag(Vec2) const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 startPosition_{0};
    double startTime_ = 0;
    Vec2 speed_{0};
};

}  // namespace brawn
