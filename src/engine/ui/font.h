#pragma once

#include <array>

#include "engine/ui/distance_field.h"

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

/// A question mark for a character that neither face has. The reference holds for good.
const Glyph& GlyphFor(char32_t character);
/// To add to the left one's advance: closes the holes in pairs like "AV" and "LT".
float Kerning(const Glyph& left, const Glyph& right);
float CapHeight();
DistanceField RenderDistanceField(const Glyph& glyph);

}  // namespace brawn::Font
