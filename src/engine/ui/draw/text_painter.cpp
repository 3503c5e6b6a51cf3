#include "engine/ui/draw/text_painter.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace brawn {
namespace {

using Field = DistanceField;

// The shader knows these three too. Eight bits cannot hold the whole spread finely enough for large letters,
// so red has the distances that outlines need and green, in smaller steps, those near the edge itself.
constexpr int kAtlasSize = 2048;
constexpr Vec2 kFarRange{Field::kSpread, -4};
constexpr Vec2 kNearRange{8, -8};

/// In ems: the room round a shape for its smoothed edge.
constexpr float kFringe = 0.045f;
static_assert(Text::kMaxOutline + kFringe <= float{Field::kSpread} / Field::kTexelsPerEm);

std::uint8_t Encoded(float distance, Vec2 range) {
    return static_cast<std::uint8_t>(InverseLerp(range.x, range.y, distance) * 255 + 0.5f);
}

}  // namespace

const TextPainter::Cell& TextPainter::CellOf(const Font::Glyph& glyph) {
    const auto [entry, isNew] = cells_.try_emplace(&glyph);
    if (!isNew) return entry->second;

    const Field field = Font::RenderDistanceField(glyph);
    if (next_.x + field.width > kAtlasSize) {
        next_ = {0, next_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (next_.y + field.height > kAtlasSize) {
        Log::Warning("The glyph atlas is full");
        return entry->second;
    }
    Bitmap bitmap{field.width, field.height};
    for (const float distance : field.distances) {
        bitmap.pixels.insert(bitmap.pixels.end(),
                             {Encoded(distance, kFarRange), Encoded(distance, kNearRange), 0, 0});
    }
    atlas_->Write(bitmap, next_.x, next_.y);

    const Vec2 corner{next_};
    entry->second = {field.box,
                     {(corner + Vec2{0, field.height}) / float{kAtlasSize},
                      (corner + Vec2{field.width, 0}) / float{kAtlasSize}}};
    next_.x += field.width;
    shelfHeight_ = std::max(shelfHeight_, field.height);
    return entry->second;
}

void TextPainter::Paint(const Text& text, const Element& element, DrawList& list) {
    const Rect& box = element.placement.rect;
    const TextLayout& layout = text.LayOut(box.Size());
    if (layout.letters.empty()) return;
    if (!atlas_) {
        // Zero is far outside, which is what a pixel that strays past its cell must find.
        const Bitmap blank{kAtlasSize, kAtlasSize, std::vector<std::uint8_t>(kAtlasSize * kAtlasSize * 4)};
        atlas_ = std::make_unique<gl::Texture>(blank);
    }

    const float em = layout.fontSize;
    const float outline = std::clamp(text.outline, 0.0f, Text::kMaxOutline);
    Rect extent{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const TextLayout::Letter& letter : layout.letters) {
        extent =
            extent.Union({letter.pen + letter.glyph->ink.min * em, letter.pen + letter.glyph->ink.max * em});
    }
    const Vec2 margin = (glm::abs(text.shadowOffset) + outline + kFringe) * em;
    extent = {box.min + extent.min - margin, box.min + extent.max + margin};
    if (!list.Begin(element, extent, {Brush::Shader::Glyph, atlas_.get()})) return;

    // Whole passes, so that no letter's outline covers its neighbour.
    const auto pass = [&](Vec2 offset, float grown, auto colorOf) {
        for (const TextLayout::Letter& letter : layout.letters) {
            const Cell& cell = CellOf(*letter.glyph);
            const Rect& ink = letter.glyph->ink;
            const Rect shape = cell.box.Intersection({ink.min - grown - kFringe, ink.max + grown + kFringe});
            if (shape.IsEmpty()) continue;
            const auto uvAt = [&](Vec2 point) {
                return cell.uv.At((point - cell.box.min) / cell.box.Size());
            };
            const Vec2 pen = box.min + letter.pen + offset * em;
            const Color color = colorOf(letter);
            list.SetColor(WithAlpha(color, color.a * text.color.a), grown * Field::kTexelsPerEm);
            list.AddPolygon(
                CornersOf({pen + shape.min * em, pen + shape.max * em}, {uvAt(shape.min), uvAt(shape.max)}));
        }
    };
    // Faded as much as the letters, what lies behind them would show through and muddy them.
    const float behind = std::pow(Clamp01(text.color.a) * element.alpha, 2.0f);
    const auto faded = [behind](Color color) {
        return [=](const auto&) { return WithAlpha(color, color.a * behind); };
    };
    if (text.shadowOffset != Vec2{0}) pass(text.shadowOffset, outline, faded(text.shadowColor));
    if (outline > 0) pass(Vec2{0}, outline, faded(text.outlineColor));
    pass(Vec2{0}, 0,
         [&](const TextLayout::Letter& letter) { return letter.color.value_or(WithAlpha(text.color, 1)); });
}

}  // namespace brawn
