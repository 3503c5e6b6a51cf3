#pragma once

// The game's colours, shared by the interface and the art programs.

#include "engine/core/math.h"

namespace brawn::palette {

inline constexpr Color kInk = Rgb(0x23204A);
inline constexpr Color kPanel = Rgb(0xFFF6E5);
inline constexpr Color kCoin = Rgb(0xFFC629);
inline constexpr Color kPlayer = Rgb(0x35B6FF);
inline constexpr Color kGo = Rgb(0x4CD964);
inline constexpr Color kVideo = Rgb(0x8E5BFF);
inline constexpr Color kDanger = Rgb(0xFF4D5E);
inline constexpr Color kGrass = Rgb(0x7ED957);
inline constexpr Color kSand = Rgb(0xFFE29A);
inline constexpr Color kPath = Rgb(0xF2C9A0);

/// A hollow in a panel.
inline constexpr Color kWell = Rgb(0xF3DFC0);
/// Behind white text that stands over the world or a card.
inline constexpr Color kShade = WithAlpha(kInk, 0.55f);
/// What a backdrop deepens to at its foot.
inline constexpr Color kDusk = Rgb(0x3B2FB0);
inline constexpr Color kOrange = Rgb(0xFF9433);
inline constexpr Color kPink = Rgb(0xFF74B8);

}  // namespace brawn::palette
