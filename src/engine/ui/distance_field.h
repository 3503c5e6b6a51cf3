#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/rect.h"

namespace brawn {

/// How far every texel is from the edge of a glyph. Scaled to any size, it still says exactly where that is.
struct DistanceField {
    static constexpr int kTexelsPerEm = 112;
    /// The field reaches this many texels beyond the glyph.
    static constexpr int kSpread = 28;
    /// It is made from a picture this many times finer.
    static constexpr int kOversampling = 4;

    /// How much of each pixel a shape covers, 0 to 255, top row first.
    struct Coverage {
        const std::uint8_t* pixels;
        int width;
        int height;
        int pitch;
        /// In its own pixels from the pen, y up.
        Vec2 topLeft;
    };
    static DistanceField Of(const Coverage& shape);

    int width = 0;
    int height = 0;
    /// In texels, negative inside. Top row first.
    std::vector<float> distances;
    /// What the texels cover, in ems from the pen.
    Rect box;
};

}  // namespace brawn
