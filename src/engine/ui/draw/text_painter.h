#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/font.h"

namespace brawn {

class Text;

/// Turns texts into shapes. Each glyph is one distance field, which serves every size, outline and shadow.
class TextPainter {
public:
    void Paint(const Text& text, const Element& element, DrawList& list);

private:
    struct Cell {
        /// In ems from the pen.
        Rect box;
        Rect uv;
    };

    /// Empty for a glyph that the atlas has no room for.
    const Cell& CellOf(const Font::Glyph& glyph);

    std::unique_ptr<gl::Texture> atlas_;
    std::unordered_map<const Font::Glyph*, Cell> cells_;
    /// The atlas fills in shelves, from the top left.
    glm::ivec2 next_{0};
    int shelfHeight_ = 0;
};

}  // namespace brawn
