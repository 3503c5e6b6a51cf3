#pragma once

// The colours that props share, beside those of the game's palette.

#include "framework/palette.h"

namespace brawn::art {

using namespace palette;

inline constexpr Color kWood = Rgb(0xE0A060);
inline constexpr Color kBark = Rgb(0xB0744A);
inline constexpr Color kSoil = Rgb(0x7A4E36);
inline constexpr Color kLeaf = Rgb(0x4FC247);
inline constexpr Color kDeepLeaf = Rgb(0x27AE68);
inline constexpr Color kBlossom = Rgb(0xFF9EC7);
inline constexpr Color kStone = Rgb(0xB9BDD2);
inline constexpr Color kSteel = Rgb(0xD5DFEE);
inline constexpr Color kIron = Rgb(0x474C78);
inline constexpr Color kRubber = Rgb(0x3A3A5C);
inline constexpr Color kBrick = Rgb(0xE8745A);
inline constexpr Color kGlass = Rgb(0x7FD8FF);
inline constexpr Color kOrange = Rgb(0xFF8A2B);
inline constexpr Color kTeal = Rgb(0x1FC7B6);
inline constexpr Color kNavy = Rgb(0x35509E);

/// For flags, flowers and anything else that comes in a cheerful mix.
inline constexpr Color kBrights[]{kDanger, kCoin, kPlayer, kPanel, kVideo, kOrange, kTeal};

}  // namespace brawn::art
