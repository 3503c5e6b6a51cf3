#include "engine/render/renderer.h"

#include "engine/core/application.h"
#include "engine/gui/gui_renderer.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/framebuffer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/view.h"
#include "engine/ui/ui_renderer.h"

namespace brawn {
namespace {

/// Of the bars beside the picture, and of a screen that no camera draws.
constexpr Color kBackdrop = Rgb(0x23204A);

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

void Fill(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

gl::Framebuffer& Sized(std::shared_ptr<gl::Framebuffer>& buffer, glm::ivec2 size, bool smooth = false) {
    if (!buffer || !buffer->HasSize(size.x, size.y)) {
        buffer = std::make_shared<gl::Framebuffer>(size.x, size.y, smooth);
    }
    return *buffer;
}

glm::ivec2 ScreenPixels() {
    return glm::max(Screen::Size(), 1.0f);
}

}  // namespace

struct Renderer::Impl {
    /// One camera's view, into the bound framebuffer.
    void DrawView(const Camera& camera) {
        const View view{camera};
        scene.Draw(view);
        particles.Draw(view);
        ui.DrawWorld(view);
    }

    /// Everything on the screen, into the bound framebuffer, whose viewport is the `Screen`.
    void DrawScreen() {
        Fill(kBackdrop);
        for (const Camera* camera : Camera::All()) {
            if (!camera->target) DrawView(*camera);
        }
        glDisable(GL_DEPTH_TEST);
        ui.DrawScreen();
        gui.Draw();
    }

    /// The pictures that the interface shows, before the frame that shows them. Unless `smooth`, they are
    /// drawn as the screen is, without the samples that a software rasteriser pays dearly for (the first
    /// picture that takes them also builds a second set of every shader).
    void DrawTextures(bool smooth) {
        for (const Camera* camera : Camera::All()) {
            RenderTexture* target = camera->target.get();
            if (!target || (target->still && target->gpu)) continue;
            const glm::ivec2 size = camera->PixelSize();
            (smooth ? Sized(textureSamples, size, true) : Sized(target->gpu, size)).Bind();
            Fill(kClear);
            DrawView(*camera);
            if (smooth) textureSamples->CopyTo(Sized(target->gpu, size));
        }
    }

    void BeginFrame(bool smooth) {
        gl::FrameStatistics() = {};
        DrawTextures(smooth);
    }

    const gl::Framebuffer& DrawOffscreen(bool smooth) {
        const gl::Framebuffer& result = Sized(picture, ScreenPixels());
        (smooth ? Sized(pictureSamples, ScreenPixels(), true) : result).Bind();
        DrawScreen();
        if (smooth) pictureSamples->CopyTo(result);
        return result;
    }

    const bool affordsSmoothing = !IsSoftwareRasteriser();
    ScenePainter scene{IsSoftwareRasteriser()};
    ParticleRenderer particles;
    UiRenderer ui;
    GuiRenderer gui;
    std::shared_ptr<gl::Framebuffer> picture;
    std::shared_ptr<gl::Framebuffer> pictureSamples;
    std::shared_ptr<gl::Framebuffer> textureSamples;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int windowWidth, int windowHeight) {
    impl_->BeginFrame(impl_->affordsSmoothing);
    const glm::ivec2 bars = glm::ivec2{windowWidth, windowHeight} - ScreenPixels();
    const bool direct = !impl_->affordsSmoothing && bars == glm::ivec2{0};
    const gl::Framebuffer* picture = direct ? nullptr : &impl_->DrawOffscreen(impl_->affordsSmoothing);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    if (direct) {
        impl_->DrawScreen();
    } else {
        Fill(kBackdrop);
        picture->CopyToWindow(bars.x / 2, bars.y / 2);
    }
}

Bitmap Renderer::Capture() {
    impl_->BeginFrame(true);
    Bitmap picture = impl_->DrawOffscreen(true).Read();
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Statistics Renderer::LastFrame() const {
    return {gl::FrameStatistics().draws, gl::FrameStatistics().triangles};
}

}  // namespace brawn
