#pragma once

// For the kit's own builders: the two-layer pictures that its widgets are made of.

#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/style.h"

namespace brawn::kit {

/// `name`.svg takes the widget's colour; `name`_trim.svg, the ink and the gloss, goes over it untinted.
struct Skin {
    std::string_view name;
    Insets border;
    /// Of the picture. One that is only sliced sideways is scaled from this to the widget's height.
    float height = 0;
};

inline constexpr Skin kPanelSkin{"panel", {64, 64, 64, 80}};
inline constexpr Skin kCardSkin{"card", {42, 42, 42, 54}};
inline constexpr Skin kSquareSkin{"square", {48, 64, 48, 62}};
inline constexpr Skin kDiscSkin{"disc", {}};
inline constexpr Skin kPillSkin{"pill", {72, 0, 72, 0}, 144};
inline constexpr Skin kRibbonSkin{"ribbon", {128, 0, 128, 0}, 152};

/// Draws the skin on `element`, and returns the layer that is tinted.
Image& Dress(GameObject& element, const Skin& skin, Color color, float scale = 1);
/// Draws one of the bar's layers on `element`, with ends as round as `height` allows.
Image& AddCapsule(GameObject& element, std::string_view shape, float height, Color tint = kWhite);

}  // namespace brawn::kit
