#include "engine/render/renderer.h"

#include "engine/core/application.h"
#include "engine/render/gl.h"

namespace brawn {

struct Renderer::Impl {};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int windowWidth, int windowHeight) {
    gl::FrameStatistics() = {};
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0.2f, 0.7f, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Renderer::Capture() {
    Bitmap picture{int(Screen::Size().x), int(Screen::Size().y)};
    DrawFrame(picture.width, picture.height);
    const std::size_t row = std::size_t(picture.width) * 4;
    picture.pixels.resize(row * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        glReadPixels(0, picture.height - 1 - y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[y * row]);
    }
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Statistics Renderer::LastFrame() const {
    return {gl::FrameStatistics().draws, gl::FrameStatistics().triangles};
}

}  // namespace brawn
