#pragma once

// What is only looked at. None of it stops a tap, except a panel. Icons go by name (see `IconSprite`).

#include <string>

#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"
#include "framework/ui_kit/style.h"

namespace brawn::kit {

/// An empty element: something to group widgets under, move, and switch on and off.
GameObject& Group(GameObject& parent, const Place& place = Stretch(), std::string name = "Group");

/// One line, 900 wide unless given; it shrinks to fit. A wrapped style needs a height.
Text& Label(GameObject& parent, const Place& place, std::string text, const TextStyle& style = kLabel);
/// 128 square; a width alone gives a square too.
Image& Icon(GameObject& parent, const Place& place, std::string_view name);
/// Any sprite, stretched over the place.
Image& Picture(GameObject& parent, const Place& place, Sprite sprite, Color tint = kWhite);
/// An icon and a text side by side, centred together however long the text grows. Either may be empty.
PlateParts IconLabel(GameObject& parent, const Place& place, std::string_view icon, std::string text,
                     const TextStyle& style = kLabel);

/// A rounded, outlined board.
PlateParts Panel(GameObject& parent, const Place& place, Color color = palette::kPanel);
/// A flat rounded patch: a well in a panel, a row of a list, or with `palette::kShade` a backing on the HUD.
Image& Plate(GameObject& parent, const Place& place, Color color = palette::kWell);
/// A heading on a banner with tails; 760 x 170.
PlateParts Ribbon(GameObject& parent, const Place& place, std::string text, Color color = palette::kPlayer);
/// A speech bubble whose tail points down; 520 x 170.
PlateParts Bubble(GameObject& parent, const Place& place, std::string text);
/// A title, a picture and a footer; 300 x 400. Put it on a `Pressable` to make it a button.
CardParts Card(GameObject& parent, const Place& place, Color color, std::string title, std::string_view icon,
               std::string footer = {}, std::string_view footerIcon = {});
/// A throbbing red dot on the parent's top right corner.
PlateParts Badge(GameObject& parent, std::string text = "!");

/// 600 x 64, and full. The icon sits on its left end.
MeterParts Bar(GameObject& parent, const Place& place, Color color = palette::kGo,
               std::string_view icon = {});
/// 220 square, and full; it fills clockwise. The icon sits in its middle.
MeterParts Ring(GameObject& parent, const Place& place, Color color = palette::kGo,
                std::string_view icon = {});
/// An amount on a dark pill, with its icon on the left end; 320 x 88.
PlateParts Counter(GameObject& parent, const Place& place, std::string text, std::string_view icon = "coin");

/// A glow and turning rays, to go behind a prize; 800 square.
GameObject& Sunburst(GameObject& parent, const Place& place, Color color = palette::kCoin);
/// A glove that keeps tapping, with its fingertip on the place.
GameObject& TutorialHand(GameObject& parent, const Place& place = {});

}  // namespace brawn::kit
