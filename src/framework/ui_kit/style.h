#pragma once

#include <string_view>

#include "engine/ui/sprite.h"
#include "framework/palette.h"

namespace brawn::kit {

/// How a label is set: one of the constants below, adjusted as in `kLabel.Colored(palette::kGo).Left()`.
struct TextStyle {
    float size = 52;
    Color color = kWhite;
    /// With an ink outline and a drop.
    bool outlined = true;
    /// Off for amounts, which keep the small k of "12.4k".
    bool capitals = true;
    bool wrap = false;
    Vec2 alignment = Anchor::kCenter;

    TextStyle Sized(float em) const { return {em, color, outlined, capitals, wrap, alignment}; }
    TextStyle Colored(Color tint) const { return {size, tint, outlined, capitals, wrap, alignment}; }
    TextStyle Wrapped() const { return {size, color, outlined, capitals, true, alignment}; }
    TextStyle Left() const { return {size, color, outlined, capitals, wrap, Anchor::kLeft}; }
    TextStyle Right() const { return {size, color, outlined, capitals, wrap, Anchor::kRight}; }
};

inline constexpr TextStyle kTitle{.size = 128};
inline constexpr TextStyle kHeading{.size = 76};
inline constexpr TextStyle kLabel{.size = 54};
inline constexpr TextStyle kCaption{.size = 40};
/// An amount of coins.
inline constexpr TextStyle kNumber{.size = 110, .color = palette::kCoin, .capitals = false};
/// Sentences, on a light panel.
inline constexpr TextStyle kBody{
    .size = 48, .color = palette::kInk, .outlined = false, .capitals = false, .wrap = true};

/// The icon of that file name in assets/ui/icons: `IconSprite("coin")`. An unknown name is a logged error.
Sprite IconSprite(std::string_view name);
/// The same for assets/ui: "circle", "glow", "ring", "joystick_base", "joystick_knob".
Sprite ShapeSprite(std::string_view name, Insets border = {});

}  // namespace brawn::kit
