#include "engine/ui/draw/image_painter.h"

#include "engine/ui/image.h"

namespace brawn {
namespace {

using Fill = Image::Fill;
using Picture = SpriteCache::Picture;

/// A flat middle of more pixels than this is worth a draw call of its own, without the texture.
constexpr float kFlatMiddlePixels = 20000;
constexpr float kSmallestTile = 8;
constexpr Rect kWhole{Vec2{0}, Vec2{1}};

// The part of `rect` that a straight fill shows.
Rect FilledPart(Rect rect, Fill fill, float amount) {
    const Vec2 shown = rect.Size() * amount;
    if (fill == Fill::FromLeft) rect.max.x = rect.min.x + shown.x;
    if (fill == Fill::FromRight) rect.min.x = rect.max.x - shown.x;
    if (fill == Fill::FromBottom) rect.max.y = rect.min.y + shown.y;
    if (fill == Fill::FromTop) rect.min.y = rect.max.y - shown.y;
    return rect;
}

// The part of a convex polygon on the side of a line through `origin` that `normal` points to.
std::vector<Corner> Cut(std::span<const Corner> polygon, Vec2 origin, Vec2 normal) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float a = glm::dot(from.position - origin, normal);
        const float b = glm::dot(to.position - origin, normal);
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) == (b >= 0)) continue;
        const float t = a / (a - b);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
    return kept;
}

struct Painter {
    const Image& image;
    const Element& element;
    DrawList& list;
    /// What the whole image covers, and the part of that to be shown.
    Rect rect;
    Rect window;
    Picture picture;

    bool Begin(const Rect& extent, const Brush& brush, Color tint = kWhite) {
        if (!list.Begin(element, extent, brush)) return false;
        list.SetColor(image.color * tint);
        return true;
    }

    // Lays the part `source` of the picture, in fractions of it, over `target`.
    void Patch(const Rect& target, const Rect& source) {
        const Rect shown = target.Intersection(window);
        if (shown.IsEmpty()) return;
        const auto uvAt = [&](Vec2 point) {
            return picture.uv.At(source.At((point - target.min) / target.Size()));
        };
        const auto corners = CornersOf(shown, {uvAt(shown.min), uvAt(shown.max)});
        const bool radial = image.fill == Fill::Clockwise || image.fill == Fill::CounterClockwise;
        radial&& image.FillAmount() < 1 ? Sweep(corners) : list.AddPolygon(corners);
    }

    // In two halves, each of which is convex.
    void Sweep(std::span<const Corner> corners) {
        const float side = image.fill == Fill::Clockwise ? 1 : -1;
        const float angle = image.FillAmount() * 2 * kPi;
        const Vec2 behindHand{-side * std::cos(angle), std::sin(angle)};
        if (angle > kPi) list.AddPolygon(Cut(corners, rect.Center(), {side, 0}));
        list.AddPolygon(
            Cut(Cut(corners, rect.Center(), {angle > kPi ? -side : side, 0}), rect.Center(), behindHand));
    }

    void Simple() {
        window = window.Intersection({rect.At(picture.ink.min), rect.At(picture.ink.max)});
        if (Begin(window, picture.brush)) Patch(rect, kWhole);
    }

    void Tiled(Vec2 tile) {
        if (!Begin(window, picture.brush)) return;
        for (float top = rect.max.y; top > rect.min.y; top -= tile.y) {
            for (float left = rect.min.x; left < rect.max.x; left += tile.x) {
                Patch({{left, top - tile.y}, {left + tile.x, top}}, kWhole);
            }
        }
    }

    // A bar is sliced to its filled length, so both ends stay round. Shorter than its two ends, it shrinks
    // the other way too, and so stays inside its track.
    void Sliced(Vec2 spriteSize, float scale, float pixelsPerUnit) {
        const Insets& border = image.sprite.border;
        const Vec2 room = window.Size() / glm::max(border.Total(), 1e-3f);
        const float squeeze = std::min({scale, room.x, room.y});
        const int across = room.x < room.y ? 1 : 0;
        const float inset = window.Size()[across] * (1 - squeeze / scale) / 2;
        window.min[across] += inset;
        window.max[across] -= inset;
        const Vec2 low{border.left, border.bottom};
        const Vec2 high{border.right, border.top};
        const std::array target{window.min, window.min + low * squeeze, window.max - high * squeeze,
                                window.max};
        const std::array source{Vec2{0}, low / spriteSize, 1.0f - high / spriteSize, Vec2{1}};

        const Rect middle{target[1], target[2]};
        const float middlePixels = middle.Size().x * middle.Size().y * pixelsPerUnit * pixelsPerUnit;
        const bool hollow = picture.middle && picture.middle->a == 0;
        const bool flat = picture.middle && !hollow && middlePixels > kFlatMiddlePixels;
        if (flat && Begin(middle, {}, *picture.middle)) Patch(middle, kWhole);
        if (!Begin(window, picture.brush)) return;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && (flat || hollow)) continue;
                Patch({{target[x].x, target[y].y}, {target[x + 1].x, target[y + 1].y}},
                      {{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}});
            }
        }
    }
};

}  // namespace

void PaintImage(const Image& image, const Element& element, float pixelsPerUnit, SpriteCache& sprites,
                DrawList& list) {
    Rect rect = element.placement.rect;
    const Vec2 spriteSize = image.sprite ? sprites.SizeOf(image.sprite) : rect.Size();
    if (rect.IsEmpty() || spriteSize.x == 0 || (image.fill != Fill::None && image.FillAmount() == 0)) return;
    if (image.preserveAspect) {
        const Vec2 ratio = rect.Size() / spriteSize;
        const Vec2 half = spriteSize * std::min(ratio.x, ratio.y) * 0.5f;
        rect = {rect.Center() - half, rect.Center() + half};
    }

    Painter painter{image, element, list, rect, FilledPart(rect, image.fill, image.FillAmount())};
    if (!image.sprite) return painter.Simple();

    if (image.tiled) {
        painter.picture = sprites.Get(image.sprite, pixelsPerUnit * image.spriteScale);
        painter.Tiled(glm::max(spriteSize * image.spriteScale, kSmallestTile));
    } else if (image.sprite.border != Insets{}) {
        const Vec2 room = rect.Size() / glm::max(image.sprite.border.Total(), 1e-3f);
        const float scale = std::min({image.spriteScale, room.x, room.y});
        // A bar with ends only stretches whole the other way, and must be sharp at that size.
        const Vec2 stretch = glm::mix(rect.Size() / spriteSize, Vec2{scale},
                                      glm::greaterThan(image.sprite.border.Total(), Vec2{0}));
        painter.picture = sprites.Get(image.sprite, pixelsPerUnit * std::max(stretch.x, stretch.y));
        painter.Sliced(spriteSize, scale, pixelsPerUnit);
    } else {
        // Much finer than the less stretched way needs, it would shimmer.
        const Vec2 stretch = rect.Size() / spriteSize;
        const float scale = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
        painter.picture = sprites.Get(image.sprite, pixelsPerUnit * scale);
        painter.Simple();
    }
}

}  // namespace brawn
