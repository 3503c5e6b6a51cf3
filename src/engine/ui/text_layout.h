#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace brawn {

/// All that decides where letters go. See `Text` for the meanings.
struct TextStyle {
    float fontSize = 48;
    Vec2 alignment = Anchor::kCenter;
    bool wrap = false;
    bool capitals = false;
    float lineSpacing = 1;
    float letterSpacing = 0;
    float outline = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Letter {
        const Font::Glyph* glyph;
        /// On the baseline, in canvas units from the bottom left of the box.
        Vec2 pen;
        /// From the markup.
        std::optional<Color> color;
    };

    /// Spaces are left out.
    std::vector<Letter> letters;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// Outline included.
    Vec2 size{0};
};

/// Breaks, shrinks and aligns `markup` in a box. The box may be infinite when only the size is wanted.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box);
/// Drops the colour tags; anything else in angle brackets is text.
std::string StripMarkup(std::string_view markup);

}  // namespace brawn
