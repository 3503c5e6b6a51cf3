/*
 * Measures and places text through LayOutText, keeping the latest answers because layout is
 * repeated work. Each query first goes through FreshCache, which drops both answers once the text
 * or style differs.
 */
#include "engine/ui/text.h"

#include "engine/ui/text_layout.h"

namespace brawn {

/// The last answers, good for as long as the text and its style stay as they were.
struct Text::Cache {
    std::string text;
    TextStyle style;

    // The box that `layout` was made for; empty until the first call, and so unequal to any box.
    // `preferredFor` does the same for `preferred`.
    std::optional<Vec2> box;
    TextLayout layout;
    std::optional<float> preferredFor;
    Vec2 preferred{0};
};

Text::Cache& Text::FreshCache() const {
    const TextStyle style{fontSize,
                          alignment,
                          wrap,
                          capitals,
                          lineSpacing,
                          letterSpacing,
                          std::clamp(outline, 0.0f, kMaxOutline)};
    // The fields are public and change unannounced, so they are compared on each call. Colours and
    // shadow are left out, as they move no letter.
    if (!cache_ || cache_->text != text || cache_->style != style)
        cache_ = std::make_shared<Cache>(Cache{text, style});
    return *cache_;
}

std::string Text::PlainText() const {
    return StripMarkup(text);
}

Vec2 Text::PreferredSize(float width) const {
    Cache& cache = FreshCache();
    if (cache.preferredFor != width) {
        cache.preferredFor = width;
        cache.preferred = LayOutText(text, cache.style, {wrap ? width : INFINITY, INFINITY}).size;
    }
    return cache.preferred;
}

Vec2 Text::FitSize(Vec2 given) const {
    // Given 300, a text 180 wide gets 180 and one 400 wide gets 300; the height is left alone.
    if (fitWidth) given.x = std::min(given.x, PreferredSize(given.x).x);
    return given;
}

const TextLayout& Text::LayOut(Vec2 box) const {
    Cache& cache = FreshCache();
    if (cache.box != box) {
        cache.box = box;
        cache.layout = LayOutText(text, cache.style, box);
    }
    return cache.layout;
}

Rect Text::InkIn(Vec2 box, bool outlined) const {
    const TextLayout& layout = LayOut(box);
    // Spaces leave no letters either, and the infinite rectangle below must not be returned.
    if (layout.letters.empty()) return {};
    Rect ink{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const TextLayout::Letter& letter : layout.letters) {
        const float em = layout.fontSize;
        ink = ink.Union({letter.pen + letter.glyph->ink.min * em, letter.pen + letter.glyph->ink.max * em});
    }
    // Uses the size after shrinking: an outline of 0.1 at 50 adds 5 on each side.
    const float edge = outlined ? std::clamp(outline, 0.0f, kMaxOutline) * layout.fontSize : 0;
    return {ink.min - edge, ink.max + edge};
}

}  // namespace brawn
