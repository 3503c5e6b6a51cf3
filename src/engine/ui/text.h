#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace brawn {

struct TextLayout;

/// UTF-8 text that shrinks until it fits its rectangle, outline included. '\n' breaks a line, and
/// `<color=#RRGGBB>...</color>`, or `<color=red>`, recolours a stretch. Taps go through it.
class Text final : public Graphic, public SizeFitter {
public:
    /// The widest outline, as a fraction of the font size.
    static constexpr float kMaxOutline = 0.2f;

    explicit Text(std::string content = {}, float size = 48, Color tint = kWhite)
        : Graphic(tint, false), text(std::move(content)), fontSize(size) {}

    std::string text;
    /// The em in canvas units, before any shrinking. Capitals are about 0.7 of it tall.
    float fontSize;
    /// One of `Anchor`. Lines are measured from the top of the capitals to the baseline.
    Vec2 alignment = Anchor::kCenter;
    /// Breaks lines between words.
    bool wrap = false;
    /// Draws a to z as capitals; `PlainText` keeps them as written.
    bool capitals = false;
    /// Makes the element only as wide as the text, up to its own width: for a label in a `LayoutGroup`.
    bool fitWidth = false;

    // These four are fractions of the font size, so they shrink with it.

    /// From one baseline to the next.
    float lineSpacing = 1.1f;
    float letterSpacing = 0.01f;
    /// 0.1 is a good thick one.
    float outline = 0;
    /// A copy of the outlined text behind it; (0, -0.07) drops it a little.
    Vec2 shadowOffset{0};

    Color outlineColor = kBlack;
    Color shadowColor = kBlack;

    /// Without the markup.
    std::string PlainText() const;
    /// The room it takes at full size, wrapped (if it wraps) to `width`.
    Vec2 PreferredSize(float width = INFINITY) const;

    Vec2 FitSize(Vec2 given) const override;
    /// The letters placed in a box of that size. It holds until the next call.
    const TextLayout& LayOut(Vec2 box) const;
    /// Round those letters, from the box's bottom left, with their outline or without; empty when nothing is
    /// written.
    Rect InkIn(Vec2 box, bool outlined = true) const;

private:
    struct Cache;
    Cache& FreshCache() const;

    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace brawn
