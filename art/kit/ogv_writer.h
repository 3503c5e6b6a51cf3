#pragma once

#include <functional>
#include <string>

#include "engine/assets/bitmap.h"

namespace brawn::art {

struct VideoFormat {
    int width = 320;
    int height = 320;
    int framesPerSecond = 24;
    /// 0 to 63.
    int quality = 48;
};

/// The bytes of a silent Theora video, for a `Recipe`. `draw` gives each frame in turn, at the format's size,
/// which may be any; alpha is ignored.
std::string EncodeOgv(const VideoFormat& format, int frameCount,
                      const std::function<Bitmap(int frame)>& draw);

}  // namespace brawn::art
