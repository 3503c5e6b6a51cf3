#pragma once

#include <memory>

#include "engine/core/math.h"

namespace brawn {

/// Draws the canvases. It only reads the world, and needs a current GL context for as long as it lives.
/// Both calls draw into the current viewport, and leave blending, the scissor test and face culling off, and
/// the depth test and depth writes on.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    /// After a camera's scene, against its depth: the world canvases on the layers in `cullingMask`.
    void DrawWorld(const Mat4& view, const Mat4& projection, std::uint32_t cullingMask = ~0u);
    /// Once a frame, last. The viewport is the `Screen`.
    void DrawScreen();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brawn
