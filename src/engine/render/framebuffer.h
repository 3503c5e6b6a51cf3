#pragma once

#include "engine/render/gl.h"

namespace brawn::gl {

/// Somewhere to draw besides the window: colour and depth. Its texture's v = 0 is the bottom row.
class Framebuffer {
public:
    /// One with `smooth` edges takes four samples a pixel, and can only be read through `CopyTo`.
    Framebuffer(int width, int height, bool smooth = false);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool HasSize(int width, int height) const { return width == width_ && height == height_; }
    /// Sends drawing here, over the whole of it.
    void Bind() const;
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture_); }

    /// Into one of the same size.
    void CopyTo(const Framebuffer& other) const { Blit(other.id_, 0, 0); }
    void CopyToWindow(int left, int bottom) const { Blit(0, left, bottom); }
    Bitmap Read() const;

private:
    void Blit(GLuint target, int left, int bottom) const;

    int width_;
    int height_;
    GLuint id_ = 0;
    GLuint texture_ = 0;
    GLuint samples_ = 0;
    GLuint depth_ = 0;
};

}  // namespace brawn::gl
