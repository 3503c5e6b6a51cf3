#pragma once

// The few pieces that the providers' own cards are made of.

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace brawn::house {

inline constexpr Color kInk = Rgb(0x23204A);
inline constexpr Color kPaper = Rgb(0xFFF6E5);
inline constexpr Color kYellow = Rgb(0xFFC629);
inline constexpr Color kBlue = Rgb(0x35B6FF);
inline constexpr Color kGreen = Rgb(0x4CD964);
inline constexpr float kStripHeight = 160;

/// What lies over what; all of it over the game.
enum class Layer { Banner = 1000, CollapsibleBanner, Review, Sheet };

/// One of the town's own businesses, which stand in for advertisers.
struct Campaign {
    const char* brand;
    const char* slogan;
    const char* picture;
    Color color;
};
/// They take turns.
const Campaign& CampaignNumber(int turn);

/// A hidden canvas that lasts the run. Cards are built once, so showing one adds nothing to the world.
GameObject& AddCanvas(std::string name, Layer layer);
/// An element whose centre is `offset` from `anchor`.
GameObject& AddBox(GameObject& parent, Vec2 offset, Vec2 size, Vec2 anchor = Anchor::kCenter);
/// The bottom edge of the screen, from side to side.
GameObject& AddStrip(GameObject& canvas);
/// The SVG of that name under assets/ui, stretched over the element.
Image& Paint(GameObject& element, const std::string& picture, Color tint = kWhite);
/// A flat patch with round corners.
Image& PaintPlate(GameObject& element, Color color);
/// A patterned wall that stops taps. Returns what holds its colour.
Image& PaintWall(GameObject& element, Color color);
/// Wrapped sentences in ink.
Text& Write(GameObject& element, std::string text, float size, Color color = kInk);
/// Outlined capitals.
Text& WriteHeading(GameObject& element, std::string text, float size);
/// The yellow tag that marks an ad as one.
void PaintAdTag(GameObject& element, float size);
/// Makes the element a button, and returns its face, which dips.
GameObject& MakeButton(GameObject& element, std::string operation, std::function<void()> call);
void MakeTextButton(GameObject& element, std::string text, Color color, std::string operation,
                    std::function<void()> call);
void MakeIconButton(GameObject& element, const std::string& icon, std::string operation,
                    std::function<void()> call);

}  // namespace brawn::house
