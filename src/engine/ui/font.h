#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/rect.h"

/// The game's one typeface, with a second behind it for the signs it lacks. Lengths are in ems. It needs no
/// GL. The first call throws `AssetError` if a font is missing.
namespace brawn::Font {

struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
    /// The inked box, from the pen on the baseline; empty for a space.
    Rect ink;
    /// For a letter, the white space left and right of it in bands from the baseline to the capitals' top.
    std::array<Vec2, 10> margins{};
};

/// How far every texel is from a glyph's edge: 128 on it, 255 and 0 at `kSpread` inside and outside.
struct DistanceField {
    static constexpr int kTexelsPerEm = 112;
    static constexpr int kSpreadTexels = 28;
    static constexpr float kSpread = float(kSpreadTexels) / kTexelsPerEm;

    int width = 0;
    int height = 0;
    /// Top row first.
    std::vector<std::uint8_t> texels;
    /// What the texels cover, from the pen.
    Rect box;
};

/// A question mark for a character that neither face has. The reference holds for good.
const Glyph& GlyphFor(char32_t character);
/// To add to the left one's advance: closes the holes in pairs like "AV" and "LT".
float Kerning(const Glyph& left, const Glyph& right);
float CapHeight();
DistanceField RenderDistanceField(const Glyph& glyph);

}  // namespace brawn::Font
