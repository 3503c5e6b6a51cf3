#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace brawn {

struct PointerEvent {
    /// In screen pixels from the bottom left; `ScreenToLocal` converts.
    Vec2 position{0};
    /// Since the last tick.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Takes the finger anywhere in its element's rectangle, and on the raycast targets below it. It needs no
/// graphic. All the handlers on one object hear the same press.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: the finger lifted, was taken away, or began to drag something above.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the finger lifted where it could have pressed this.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// Asked of the pressed element and then those above, once the finger has clearly moved by `travel`.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    /// True takes a press away from the elements below, as a list in full flight does.
    virtual bool InterceptsPress() const { return false; }
    /// True: a press that hides it, as it lands, goes on to whatever is under it then.
    virtual bool PassesPressOn() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Every tick of the drag, moving or not.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A tap zone or a drag zone, told through events.
class PointerArea final : public PointerHandler {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onDrag;
    /// Set it to hear `onDrag`; a scroll view above then no longer does.
    bool draggable = false;

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    bool WantsDrag(Vec2) const override { return draggable; }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
};

}  // namespace brawn
