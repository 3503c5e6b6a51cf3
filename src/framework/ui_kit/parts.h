#pragma once

// What the builders hand back. Keep a whole one, or only the references that the behaviour changes.

#include "engine/scene/ref.h"

namespace brawn {
class Button;
class GameObject;
class Image;
class ScrollView;
class Text;
}  // namespace brawn

namespace brawn::kit {

/// Stands in for its object: pass it as a parent, or write `parts->SetActive(false)`.
struct Parts {
    Ref<GameObject> root;

    GameObject* operator->() const { return &*root; }
    operator GameObject&() const { return *root; }
};

/// A panel, a ribbon, a bubble, a badge, a counter. What a widget does not have is null.
struct PlateParts : Parts {
    /// Its colour is the widget's.
    Ref<Image> base;
    Ref<Text> label;
    Ref<Image> icon;
};

struct ButtonParts : PlateParts {
    Ref<Button> button;
    /// What dips under the finger: the parent for anything more on the button.
    Ref<GameObject> face;
};

/// A bar or a ring.
struct MeterParts : Parts {
    /// Takes `SetFillAmount`.
    Ref<Image> fill;
    /// In the middle, and empty at first.
    Ref<Text> label;
    Ref<Image> icon;
};

struct CardParts : Parts {
    Ref<Image> base;
    Ref<Text> title;
    /// Give it any sprite, a camera's included.
    Ref<Image> picture;
    Ref<Text> footer;
    Ref<Image> footerIcon;
};

/// The root is the dim, which covers the screen.
struct DialogParts : Parts {
    Ref<GameObject> window;
    Ref<Text> title;
    Ref<Button> close;
    /// The room inside the window, below the ribbon.
    Ref<GameObject> content;
};

struct ListParts : Parts {
    Ref<ScrollView> view;
    /// The parent of the items.
    Ref<GameObject> content;
};

}  // namespace brawn::kit
