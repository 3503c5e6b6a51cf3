/*
 * Hands out a brush for a sprite, along with facts that let the caller draw less of it. A camera
 * view brings its own texture, a live source is uploaded again when its version changes, and an
 * asset is rasterised per step of scale and kept. Get needs a sprite for which SizeOf is not zero,
 * since it divides by an asset's size and dereferences a live source's pixels. EndFrame advances
 * the counter that tells which rasters have gone unused.
 */
#include "engine/ui/draw/sprite_cache.h"

#include <cstring>

#include "engine/render/render_texture.h"

namespace brawn {
namespace {

/// Sizes come in steps, so that a sprite that grows or pulses is rasterised a few times and not every frame.
constexpr float kStepsPerDoubling = 2;
constexpr float kSmallestPixels = 16;
constexpr float kLargestPixels = 1024;
// In frames, and also the time between two sweeps, so a raster goes after 3601 to 7200 frames
// without use.
constexpr int kFramesKept = 3600;

const std::uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
    return &bitmap.pixels[(std::size_t(y) * bitmap.width + x) * 4];
}

Bitmap Premultiplied(Bitmap bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        if (pixel[3] == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t((pixel[c] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

// Bitmap rows run downwards while ink runs upwards, hence the flipped y. In a 10 by 10 bitmap
// whose one visible texel is at x 4 in the top row, the corner is (4, 9), the widened box (3, 8)
// to (6, 11), and the result 0.3 to 0.6 across and 0.8 to 1 up.
Rect InkOf(const Bitmap& bitmap) {
    const Vec2 size{bitmap.width, bitmap.height};
    Rect ink{size, Vec2{0}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 corner{x, bitmap.height - 1 - y};
            // A texel more each way, where filtering spreads it.
            if (PixelAt(bitmap, x, y)[3] > 0) ink = ink.Union({corner - 1.0f, corner + 2.0f});
        }
    }
    return Rect{ink.min / size, ink.max / size}.Intersection({Vec2{0}, Vec2{1}});
}

std::optional<Color> MiddleOf(const Bitmap& bitmap, const Insets& border, float scale) {
    // Truncating the border makes the tested area larger, so a texel that the border only partly
    // covers must match too.
    const int left = int(border.left * scale);
    const int top = int(border.top * scale);
    const int right = bitmap.width - int(border.right * scale);
    const int bottom = bitmap.height - int(border.bottom * scale);
    if (left < 0 || top < 0 || left >= right || top >= bottom) return std::nullopt;
    const std::uint8_t* first = PixelAt(bitmap, left, top);
    for (int y = top; y < std::min(bottom, bitmap.height); ++y) {
        for (int x = left; x < std::min(right, bitmap.width); ++x) {
            if (std::memcmp(PixelAt(bitmap, x, y), first, 4) != 0) return std::nullopt;
        }
    }
    return Color{first[0], first[1], first[2], first[3]} / 255.0f;
}

}  // namespace

Vec2 SpriteCache::SizeOf(const Sprite& sprite) {
    if (const auto& view = sprite.cameraView) return view->gpu ? Vec2{view->width, view->height} : Vec2{0};
    if (sprite.source) {
        const Bitmap* pixels = sprite.source->Pixels();
        return pixels ? Vec2{pixels->width, pixels->height} : Vec2{0};
    }
    if (const auto found = sizes_.find(sprite.asset); found != sizes_.end()) return found->second;
    const Bitmap bitmap = Bitmap::Load(sprite.asset);
    return sizes_[sprite.asset] = {bitmap.width, bitmap.height};
}

SpriteCache::Picture SpriteCache::Get(const Sprite& sprite, float pixelsPerUnit) {
    if (sprite.cameraView)
        return {{Brush::Shader::Sprite, nullptr, sprite.cameraView->gpu.get()}, {Vec2{0}, Vec2{1}}};
    return sprite.source ? GetLive(sprite.source) : GetAsset(sprite, pixelsPerUnit);
}

SpriteCache::Picture SpriteCache::GetAsset(const Sprite& sprite, float pixelsPerUnit) {
    const bool scalable = sprite.asset.ends_with(".svg");
    const Vec2 size = SizeOf(sprite);
    const float longest = std::max(size.x, size.y);
    const float wanted = std::clamp(pixelsPerUnit * longest, kSmallestPixels, kLargestPixels) / longest;
    // Rounds up, so the raster is seldom smaller than it appears. A wanted scale of 3 gives 3.17 -
    // 0.1, hence step 4 and a raster at 4 times. The 0.1 keeps a scale just past a step on that
    // step: 2.05 still uses step 2, which is exactly 2 times.
    const int step = scalable ? int(std::ceil(std::log2(wanted) * kStepsPerDoubling - 0.1f)) : 0;

    Raster& raster = rasters_[sprite.asset][step];
    raster.lastFrame = frame_;
    if (!raster.texture) {
        Bitmap bitmap = Bitmap::Load(sprite.asset, std::exp2(float(step) / kStepsPerDoubling));
        raster.border = sprite.border;
        // Ink and middle are read here because the next steps move the pixels away, and the middle
        // must have its colour before alpha is multiplied in.
        raster.picture.ink = InkOf(bitmap);
        raster.picture.middle = MiddleOf(bitmap, sprite.border, float(bitmap.width) / size.x);
        raster.texture = std::make_unique<gl::Texture>(Premultiplied(std::move(bitmap)), !scalable);
        raster.picture.brush = {Brush::Shader::Sprite, raster.texture.get()};
    }
    Picture picture = raster.picture;
    // Sprites may share an asset but differ in border. The pixels are gone by now, so the others
    // do without a middle.
    if (sprite.border != raster.border) picture.middle.reset();
    return picture;
}

SpriteCache::Picture SpriteCache::GetLive(const std::shared_ptr<const TextureSource>& source) {
    Raster& raster = live_[source];
    const Bitmap& pixels = *source->Pixels();
    const Vec2 size{pixels.width, pixels.height};
    // A new entry has size zero, so its first visit always makes the texture that later visits
    // write into.
    if (raster.size != size) {
        raster.texture = std::make_unique<gl::Texture>(Premultiplied(pixels));
    } else if (raster.version != source->Version()) {
        raster.texture->Write(Premultiplied(pixels));
    }
    raster.size = size;
    raster.version = source->Version();
    return {{Brush::Shader::Sprite, raster.texture.get()}};
}

void SpriteCache::EndFrame() {
    std::erase_if(live_, [](const auto& entry) { return entry.first.expired(); });
    if (++frame_ % kFramesKept != 0) return;
    for (auto& [asset, steps] : rasters_) {
        std::erase_if(steps,
                      [this](const auto& entry) { return frame_ - entry.second.lastFrame > kFramesKept; });
    }
}

}  // namespace brawn
