#pragma once

#include <memory>

namespace brawn {

class View;

/// Draws the canvases. It only reads the world, and needs a current GL context for as long as it lives.
/// Both calls draw into the current viewport, and leave blending, the scissor test and face culling off, and
/// the depth test and depth writes on.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    /// After a camera's scene, against its depth: the world canvases that it sees.
    void DrawWorld(const View& view);
    /// Once a frame, last. The viewport is the `Screen`.
    void DrawScreen();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brawn
