#include "engine/ui/text_layout.h"

#include <charconv>
#include <span>

namespace brawn {
namespace {

/// Each try at wrapping a text that does not fit is this much smaller than the last.
constexpr float kShrinkStep = 0.95f;
constexpr int kMaxShrinkSteps = 60;
/// A text in a box made to its own measure must not wrap over a rounding error.
constexpr float kSlack = 1.0001f;

struct Character {
    char32_t code;
    const Font::Glyph* glyph;
    std::optional<Color> color;
    /// From the pen to the next one's pen.
    float step = 0;
};
using Line = std::span<const Character>;

// Takes a colour tag off the front of `text`, if one is there, and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view kOpen = "<color=#";
    constexpr std::string_view kClose = "</color>";
    // The one colour that is written by name: a count still short of its goal.
    constexpr std::string_view kRed = "<color=red>";
    if (text.starts_with(kClose)) {
        if (!open.empty()) open.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    if (text.starts_with(kRed)) {
        open.push_back(Rgb(0xFF4D5E));
        text.remove_prefix(kRed.size());
        return true;
    }
    if (!text.starts_with(kOpen)) return false;
    std::uint32_t hex = 0;
    const char* first = text.data() + kOpen.size();
    const std::size_t digits = std::from_chars(first, text.data() + text.size(), hex, 16).ptr - first;
    if ((digits != 6 && digits != 8) || !text.substr(kOpen.size() + digits).starts_with('>')) return false;
    open.push_back(digits == 6 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 0xFF) / 255));
    text.remove_prefix(kOpen.size() + digits + 1);
    return true;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> following);
    for (; following > 0 && !text.empty() && (text.front() & 0xC0) == 0x80; --following) {
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return lead >= 0xC0 && following == 0 ? code : U'?';
}

std::vector<Character> Shape(std::string_view markup, const TextStyle& style) {
    std::vector<Character> characters;
    std::vector<Color> open;
    while (!markup.empty()) {
        if (TakeTag(markup, open)) continue;
        char32_t code = TakeCodePoint(markup);
        if (style.capitals && code >= U'a' && code <= U'z') code -= U'a' - U'A';
        const Font::Glyph& glyph = Font::GlyphFor(code < U' ' ? U' ' : code);
        if (!characters.empty()) characters.back().step += Font::Kerning(*characters.back().glyph, glyph);
        characters.push_back({code, &glyph, {}, glyph.advance + style.letterSpacing});
        if (!open.empty()) characters.back().color = open.back();
    }
    return characters;
}

// From ink to ink, so that a line is centred as the eye sees it.
float WidthOf(Line line) {
    while (!line.empty() && line.back().code == U' ') line = line.first(line.size() - 1);
    if (line.empty()) return 0;
    float width = line.back().glyph->ink.max.x - line.front().glyph->ink.min.x;
    for (const Character& character : line.first(line.size() - 1)) width += character.step;
    return width;
}

// A word is never split: one that is too long makes its line too wide, and the text shrinks.
std::vector<Line> BreakLines(Line all, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t word = 0;
    for (std::size_t i = 0; i <= all.size(); ++i) {
        const bool endsLine = i == all.size() || all[i].code == U'\n';
        if (!endsLine && all[i].code != U' ') continue;
        if (word > start && word < i && WidthOf(all.subspan(start, i - start)) > maxWidth * kSlack) {
            lines.push_back(all.subspan(start, word - start));
            start = word;
        }
        word = i + 1;
        if (!endsLine) continue;
        lines.push_back(all.subspan(start, i - start));
        start = word;
    }
    return lines;
}

Vec2 SizeInEms(const std::vector<Line>& lines, const TextStyle& style) {
    Vec2 size{0, Font::CapHeight() + style.lineSpacing * float(lines.size() - 1)};
    for (const Line line : lines) size.x = std::max(size.x, WidthOf(line));
    return size + 2 * style.outline;
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box) {
    const std::vector<Character> characters = Shape(markup, style);
    if (characters.empty() || !(box.x > 0 && box.y > 0 && style.fontSize > 0)) return {};

    TextLayout layout;
    std::vector<Line> lines;
    float trial = style.fontSize;
    for (int step = 0; step < kMaxShrinkSteps && trial > layout.fontSize; ++step, trial *= kShrinkStep) {
        std::vector<Line> broken =
            BreakLines(characters, style.wrap ? box.x / trial - 2 * style.outline : INFINITY);
        const Vec2 ems = SizeInEms(broken, style);
        const float fitting = std::min({style.fontSize, box.x / ems.x, box.y / ems.y});
        if (fitting <= layout.fontSize) continue;
        lines = std::move(broken);
        layout.fontSize = fitting;
        layout.size = ems * fitting;
    }
    layout.lineCount = static_cast<int>(lines.size());

    const float em = layout.fontSize;
    const float rim = style.outline * em;
    const Vec2 room{std::isinf(box.x) ? layout.size.x : box.x, std::isinf(box.y) ? layout.size.y : box.y};
    Vec2 pen{0, (room.y - layout.size.y) * style.alignment.y + layout.size.y - rim - Font::CapHeight() * em};
    for (const Line line : lines) {
        pen.x = rim + (room.x - 2 * rim - WidthOf(line) * em) * style.alignment.x;
        if (!line.empty()) pen.x -= line.front().glyph->ink.min.x * em;
        for (const Character& character : line) {
            if (!character.glyph->ink.IsEmpty())
                layout.letters.push_back({character.glyph, pen, character.color});
            pen.x += character.step * em;
        }
        pen.y -= style.lineSpacing * em;
    }
    return layout;
}

std::string StripMarkup(std::string_view markup) {
    std::string plain;
    std::vector<Color> open;
    while (!markup.empty()) {
        if (TakeTag(markup, open)) continue;
        plain += markup.front();
        markup.remove_prefix(1);
    }
    return plain;
}

}  // namespace brawn
