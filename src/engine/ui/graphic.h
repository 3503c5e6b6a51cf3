#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// Something drawn in an element's rectangle. Several on one object draw in the order they were added.
class Graphic : public Component {
public:
    /// Multiplies the picture.
    Color color;
    /// Stops taps, however transparent, and hands them to the nearest `PointerHandler` at or above it.
    bool raycastTarget;

protected:
    Graphic(Color tint, bool stopsTaps) : color(tint), raycastTarget(stopsTaps) {}
};

}  // namespace brawn
