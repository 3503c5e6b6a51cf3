#pragma once

#include <memory>

namespace brawn {

namespace gl {
class Framebuffer;
}

/// A picture that a camera draws (`Camera::target`) and the interface shows. It takes no memory until then.
struct RenderTexture {
    /// In pixels.
    int width = 256;
    int height = 256;
    /// Drawn once and kept, rather than on every frame. Reset `gpu` to have it drawn again.
    bool still = false;

    /// Null until drawn. Its colours are premultiplied by alpha, and v = 0 is the bottom row.
    std::shared_ptr<gl::Framebuffer> gpu;
};

}  // namespace brawn
