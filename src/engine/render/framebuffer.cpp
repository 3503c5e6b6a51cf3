/*
 * Owns a colour and a depth image to draw into, and copies the colour to another framebuffer, to
 * the window or into memory. The colour is kept either in a multisampled renderbuffer or in a
 * texture that can be sampled, never in both. Creating, binding, copying and reading all change
 * which framebuffer GL has bound and do not restore it, so bind the one you want before drawing
 * on.
 */
#include "engine/render/framebuffer.h"

namespace brawn::gl {

Framebuffer::Framebuffer(int width, int height, bool smooth) : width_(width), height_(height) {
    const auto attachStorage = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples means ordinary storage. Colour and depth must have the same number of
        // samples, or GL calls the framebuffer incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, smooth ? 4 : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    attachStorage(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (smooth) {
        attachStorage(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        return;
    }
    glGenTextures(1, &texture_);
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

// GL ignores names that are 0, so the image that was not made needs no test.
Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &samples_);
    glDeleteRenderbuffers(1, &depth_);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glViewport(0, 0, width_, height_);
}

void Framebuffer::Blit(GLuint target, int left, int bottom) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // If the source is multisampled, this copy also merges its samples into one colour a pixel.
    glBlitFramebuffer(0, 0, width_, height_, left, bottom, left + width_, bottom + height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    const std::ptrdiff_t row = std::ptrdiff_t{width_} * 4;
    Bitmap picture{width_, height_, std::vector<std::uint8_t>(row * height_)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    // Four bytes a pixel keep each row a multiple of 4, so GL's default packing adds no padding
    // between rows.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL hands over the bottom row first, so rows trade places from the outside in. Of five, 0
    // swaps with 4 and 1 with 3, and 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        const auto top = picture.pixels.begin() + y * row;
        std::swap_ranges(top, top + row, picture.pixels.end() - (y + 1) * row);
    }
    return picture;
}

}  // namespace brawn::gl
