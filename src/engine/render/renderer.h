#pragma once

#include <memory>

#include "engine/assets/bitmap.h"

namespace brawn {

/// Draws the world as it stands: the cameras' views, then the interface. It only reads the world, outlives
/// any number of runs, and needs a current OpenGL ES 3 context from its first moment to its last.
class Renderer {
public:
    struct Statistics {
        int draws = 0;
        int triangles = 0;
    };

    Renderer();
    ~Renderer();

    /// Into the window, whose size this is; the game's `Screen` is centred in it.
    void DrawFrame(int windowWidth, int windowHeight);
    /// The same picture at the size of the `Screen`, with smoothed edges whatever they cost.
    Bitmap Capture();
    /// Waits until the driver has drawn everything it was given.
    void Finish();
    /// Of the last frame.
    Statistics LastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brawn
