/*
 * Writes text as flat or raised strokes. A letter is looked up in a table of pen strokes, and
 * neighbouring points of a stroke are joined by an eight-sided outline that `Decal` or `Slab`
 * turns into triangles. A pen position carries the layout from letter to letter. Sizes are in grid
 * units until the whole line is centred, scaled and stood upright at the end.
 */
#include <map>
#include <stdexcept>

#include "art/kit/shapes.h"

namespace brawn::art {
namespace {

constexpr float kCapHeight = 6;
constexpr float kStroke = 1.7f;
constexpr float kGap = 0.7f;
constexpr float kSpace = 3;

// Pen strokes, split by spaces, through points written as two digits: x, then y of 0..6.
const std::map<char, std::string_view> kGlyphs{
    {'A', "000416364440 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "4616050110404333"},
    {'H', "0006 4046 0343"},
    {'I', "0006"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006336660"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 3250"},
    {'R', "00063645443303 2340"},
    {'S', "46160504133342413000"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610335066"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "052620"},
    {'2', "0516364544010040"},
    {'3', "063645443323 3342413000"},
    {'4', "060242 4640"},
    {'5', "460603334241 413000"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'!', "0603 0000"},
    {'?', "051636454423 2020"},
    {'+', "0343 2125"},
    {'-', "0333"},
    {'.', "0000"},
    {'\'', "0605"},
    {'$', "451504133342310101 2620"},
};

// One straight stroke with rounded ends.
Outline Stroke(Vec2 from, Vec2 to) {
    // A dot has equal ends and so no direction of its own; x is taken instead.
    const Vec2 along = from == to ? Vec2{1, 0} : glm::normalize(to - from);
    const Vec2 ahead = along * (kStroke / 2), side{-ahead.y, ahead.x};
    // Makes each end half of a regular octagon.
    constexpr float kChamfer = 0.414f;
    return {from - ahead * kChamfer + side, from - ahead + side * kChamfer, from - ahead - side * kChamfer,
            from - ahead * kChamfer - side, to + ahead * kChamfer - side,   to + ahead - side * kChamfer,
            to + ahead + side * kChamfer,   to + ahead * kChamfer + side};
}

}  // namespace

Shape Lettering(std::string_view text, float height, Color color, float depth) {
    // Strokes reach half their width beyond the grid at top and bottom, so a capital is 7.7 units
    // high.
    const float scale = height / (kCapHeight + kStroke);
    Shape shape;
    float pen = 0;
    for (char letter : text) {
        if (letter == ' ') {
            pen += kSpace;
            continue;
        }
        const auto glyph = kGlyphs.find(char(std::toupper(letter)));
        if (glyph == kGlyphs.end()) throw std::invalid_argument(std::string{"no lettering for "} + letter);
        const std::string_view strokes = glyph->second;
        const auto point = [&](std::size_t i) { return Vec2{pen + strokes[i] - '0', strokes[i + 1] - '0'}; };
        float right = pen;
        // At a space, the extra step passes over the stroke's last point and the space itself: in
        // "460600 0333", `i` goes 0, 2, 4, 7.
        for (std::size_t i = 0; i + 3 < strokes.size(); i += 2) {
            if (strokes[i + 2] == ' ') {
                ++i;
                continue;
            }
            const Outline stroke = Stroke(point(i), point(i + 2));
            // The depth is divided by the scale because the whole line is scaled at the end.
            shape += depth > 0 ? Slab(stroke, depth / scale, color) : Decal(stroke, color);
            right = std::max({right, point(i).x, point(i + 2).x});
        }
        // `right` is on the centre line of a stroke, so a full stroke width must be added to leave
        // `kGap` between the edges of two letters.
        pen = right + kStroke + kGap;
    }
    // The advance after the last letter is taken off before halving: "II" gets its strokes at -1.2
    // and 1.2.
    return shape.At(-(pen - kStroke - kGap) / 2, 0, -kCapHeight / 2).Scaled(scale).Upright();
}

}  // namespace brawn::art
