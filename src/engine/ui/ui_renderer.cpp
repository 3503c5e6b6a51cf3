/*
 * Draws the visible world canvases in a camera's view and then the screen canvases, all through
 * one shared draw list. Both passes take elements from the canvases, turn their images and texts
 * into entries of that list, and send it to GL when flushed. State that a flush depends on, such
 * as the depth test, may therefore change only after what is queued has been flushed. The sprite
 * cache and the text painter live as long as the renderer and serve both passes.
 */
#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/draw/image_painter.h"
#include "engine/ui/draw/text_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brawn {
namespace {

// Half a step of an 8-bit channel: any alpha below it would round to 0.
constexpr float kInvisibleAlpha = 0.5f / 255;
/// Children may stick out of a world canvas, so it is culled as if this much larger, and never as if tiny.
constexpr float kCullSlack = 2;
constexpr float kLeastReach = 400;

struct VisibleCanvas {
    Canvas* canvas;
    Mat4 toWorld;
    float depth;
    float pixelsPerWorldUnit;
};

float LargestScale(const Mat4& matrix) {
    return std::max(glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}));
}

// From back to front.
std::vector<VisibleCanvas> VisibleCanvases(const View& view) {
    // The radius reaches from the canvas's origin to the farthest corner its rect could have. A
    // rect from (-100, -50) to (300, 50) gives about 304, doubled to 608; a small one is raised to
    // 400.
    std::vector<VisibleCanvas> visible;
    for (Canvas* canvas : WorldCanvases()) {
        auto [toWorld, rect] = PlacementOf(canvas->Owner());
        const Vec3 origin = toWorld[3];
        const float radius = glm::length(glm::max(glm::abs(rect.min), glm::abs(rect.max)));
        const float reach = std::max(radius * kCullSlack, kLeastReach) * LargestScale(toWorld);
        if (!view.Sees({origin - reach, origin + reach}) || !view.Shows(canvas->Owner())) continue;
        // Turns the canvas to the camera about its origin but keeps its scale. The cull above
        // still holds, as its box depends on the origin and scale alone.
        if (canvas->billboard) {
            toWorld[0] = Vec4{view.right * glm::length(toWorld[0]), 0};
            toWorld[1] = Vec4{view.up * glm::length(toWorld[1]), 0};
        }
        visible.push_back(
            {canvas, toWorld, glm::dot(origin - view.eye, view.forward), view.PixelsPerUnit(origin)});
    }
    // False sorts before true, so depth-tested canvases come first, then lower sorting orders,
    // then the farther ones. Ties keep the order of `WorldCanvases`.
    std::ranges::stable_sort(visible, {}, [](const VisibleCanvas& each) {
        return std::tuple{!each.canvas->depthTest, each.canvas->sortingOrder, -each.depth};
    });
    return visible;
}

void BeginPass() {
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void EndPass() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace

struct UiRenderer::Impl {
    DrawList list;
    SpriteCache sprites;
    TextPainter texts;

    /// `pixelsPerUnit` is for the space that the element's matrix leads to.
    void Paint(const Element& element, float pixelsPerUnit) {
        const float scale = LargestScale(element.placement.matrix) * pixelsPerUnit;
        // Written this way round so that NaN is turned away along with 0.
        if (!(scale > 0)) return;
        for (const auto& component : element.object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || graphic->color.a * element.alpha < kInvisibleAlpha)
                continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                PaintImage(*image, element, scale, sprites, list);
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                texts.Paint(*text, element, list);
            }
        }
    }
};

UiRenderer::UiRenderer() : impl_(std::make_unique<Impl>()) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::DrawWorld(const View& view) {
    BeginPass();
    impl_->list.SetInWorld(view.worldToClip);
    glEnable(GL_DEPTH_TEST);
    for (const VisibleCanvas& visible : VisibleCanvases(view)) {
        // Untested canvases are sorted last, so the depth test can stay off from here on. The
        // flush first draws what was queued to be tested.
        if (!visible.canvas->depthTest) {
            impl_->list.Flush(view.worldToClip);
            glDisable(GL_DEPTH_TEST);
        }
        for (const Element& element : WorldElements(*visible.canvas, visible.toWorld)) {
            impl_->Paint(element, visible.pixelsPerWorldUnit);
        }
    }
    impl_->list.Flush(view.worldToClip);
    EndPass();
}

void UiRenderer::DrawScreen() {
    BeginPass();
    impl_->list.SetOnScreen();
    glDisable(GL_DEPTH_TEST);
    for (const Element& element : ScreenElements()) impl_->Paint(element, 1);
    impl_->list.Flush(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
    // Ended here and not in `DrawWorld`, which runs for each camera.
    impl_->sprites.EndFrame();
    EndPass();
}

}  // namespace brawn
