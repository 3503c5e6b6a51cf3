#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brawn {

/// Pixels in memory: RGBA bytes with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG or SVG asset. An SVG is drawn at `scale` times its own size. Throws `AssetError`.
    static Bitmap Load(std::string_view name, float scale = 1);
    std::size_t Bytes() const { return pixels.size(); }

    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace brawn
