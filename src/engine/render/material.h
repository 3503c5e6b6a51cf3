#pragma once

#include <string>

#include "engine/core/math.h"

namespace brawn {

/// How a surface is drawn. A plain value: every renderer has copies of its own.
struct Material {
    enum class Blend {
        Opaque,
        /// Mixed with what is behind by the colour's alpha.
        Transparent,
        /// Added to what is behind: glows.
        Additive,
    };

    std::string name;
    /// Multiplies the mesh's own colours.
    Color color = kWhite;
    bool unlit = false;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    /// An ink line round the silhouette. Only opaque surfaces get one.
    bool outline = false;
    /// "_FlashTransition": 1 turns the whole surface to `flashColor`.
    float flash = 0;
    Color flashColor = kWhite;
    /// "_Transition": 1 flushes the surface red, as with effort.
    float flush = 0;

    bool IsOpaque() const { return blend == Blend::Opaque; }
};

}  // namespace brawn
