/*
 * Turns PNG or SVG bytes into tightly packed RGBA rows, and writes such rows back out as a PNG.
 * Loading reads the asset, decodes it through SDL_image, converts the surface to RGBA and copies
 * it out. A failed step leaves the surface null, and a single check turns that into an AssetError.
 */
#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/assets/assets.h"

namespace brawn {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A width of 0 keeps an SVG's own size.
Surface Decode(const std::string& bytes, bool isSvg, int width) {
    // The stream reads `bytes` in place, so they must outlive it. Neither loader closes it.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    Surface surface{isSvg ? IMG_LoadSizedSVG_RW(source, width, 0) : IMG_Load_RW(source, SDL_FALSE)};
    SDL_RWclose(source);
    return surface;
}

}  // namespace

Bitmap Bitmap::Load(std::string_view name, float scale) {
    const std::string bytes = Assets::Read(name);
    const bool isSvg = name.ends_with(".svg");
    Surface surface = Decode(bytes, isSvg, 0);
    if (surface && isSvg && scale != 1) {
        // A 40-wide SVG at scale 1.5 is drawn anew at width 60. At least 1, since 0 would mean its
        // own size.
        surface = Decode(bytes, true, std::max(1, static_cast<int>(std::lround(float(surface->w) * scale))));
    }
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw AssetError(name, std::string{"damaged: "} + SDL_GetError());

    const std::size_t row = std::size_t(surface->w) * 4;
    Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(row * surface->h)};
    // A surface may pad its rows to `pitch`, so they are copied singly.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&bitmap.pixels[y * row], static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    row);
    }
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows `pixels` and does not free them.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace brawn
