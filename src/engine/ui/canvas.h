#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace brawn {

/// The root of a piece of interface. Children draw over their parent, later siblings over earlier ones.
/// Disabling it hides everything below.
class Canvas final : public Component {
public:
    enum class Space {
        /// Covers the screen, wherever its object is. Under another canvas it is just an element of that one.
        Screen,
        /// Stands in the scene at its object, readable when looking along the object's +z, as large as its
        /// `RectTransform`. Hidden by what is in front of it, untouched by fog, and never tapped.
        World,
    };

    /// All of this is always in view, about the centre; a screen of another shape shows more one way.
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static float PixelsPerUnit();
    /// The whole screen in canvas units.
    static Vec2 ScreenSize();

    explicit Canvas(int order = 0) : sortingOrder(order) {}
    explicit Canvas(Space where) : space(where) {}

    Space space = Space::Screen;
    /// Higher draws later and is tapped first. Among equals, the one enabled last is on top.
    int sortingOrder = 0;
    /// For a nested canvas: sorts by its own order, and escapes the masks above it.
    bool overrideSorting = false;
    /// Stands for a view that the system puts over the game, such as an ad's: a finger that lands on it is
    /// its alone, and the game does not hear it (`Input::WithholdFinger`).
    bool overGame = false;

    /// In the world: the length of one canvas unit at scale 1.
    float worldUnit = 0.01f;
    /// In the world: always faces the camera.
    bool billboard = false;
    /// In the world: false shows it through everything.
    bool depthTest = true;

    void OnEnable() override;
    void OnDisable() override;
};

/// Fades, greys or switches off everything from its object down. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// 1 drains all colour.
    float grey = 0;
    bool interactable = true;
    /// False lets taps through. A group at alpha 0 still takes them otherwise.
    bool blocksRaycasts = true;
    /// Still arriving on screen: the controls below stop a press but do nothing with it.
    bool settling = false;
    /// When it last stopped arriving, in real seconds. A finger that was drumming on the screen then was
    /// aimed at what stood there before: the controls below take no press until it has rested for a moment.
    double arrivedAt = -std::numeric_limits<double>::infinity();
    /// It comes up by itself over play that the finger may only have paused: the moment of rest must come
    /// after it has arrived, not merely last until then.
    bool unasked = false;

    /// The controls below take no press yet.
    bool IsArriving() const;
};

/// Cuts off the drawing and the taps of its children outside its rectangle. Upright, and on screen only.
class RectMask final : public Component {};

}  // namespace brawn
