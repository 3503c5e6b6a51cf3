#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/draw/image_painter.h"
#include "engine/ui/draw/text_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brawn {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
/// What a world canvas draws may reach this many times as far as its own rectangle before it is culled
/// wrongly.
constexpr float kCullSlack = 3;

struct VisibleCanvas {
    Canvas* canvas;
    Mat4 toWorld;
    float depth;
    float pixelsPerWorldUnit;
};

float LargestScale(const Mat4& matrix) {
    return std::max(glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}));
}

bool IsInView(const Mat4& toClip, Vec3 center, float radius) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            if (glm::dot(plane, Vec4{center, 1}) < -radius * glm::length(Vec3{plane})) return false;
        }
    }
    return true;
}

// From back to front.
std::vector<VisibleCanvas> VisibleCanvases(const Mat4& view, const Mat4& projection,
                                           std::uint32_t cullingMask) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Mat4 toClip = projection * view;
    const Mat4 cameraAxes = glm::transpose(view);

    std::vector<VisibleCanvas> visible;
    for (Canvas* canvas : WorldCanvases()) {
        if (!(cullingMask >> canvas->Owner().layer & 1)) continue;
        auto [toWorld, rect] = PlacementOf(canvas->Owner());
        const float reach =
            glm::length(glm::max(glm::abs(rect.min), glm::abs(rect.max))) * LargestScale(toWorld);
        if (!IsInView(toClip, toWorld[3], reach * kCullSlack)) continue;
        for (int axis = 0; canvas->billboard && axis < 2; ++axis) {
            toWorld[axis] = Vec4{Vec3{cameraAxes[axis]} * glm::length(toWorld[axis]), 0};
        }
        const Vec4 clip = toClip * toWorld[3];
        visible.push_back(
            {canvas, toWorld, clip.z, 0.5f * float(viewport[3]) * projection[1].y / std::max(clip.w, 0.1f)});
    }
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
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void EndPass() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace

struct UiRenderer::Impl {
    DrawList list{TextPainter::kFieldSlope};
    SpriteCache sprites;
    TextPainter texts;

    /// `pixelsPerUnit` is for the space that the element's matrix leads to.
    void Paint(const Element& element, float pixelsPerUnit) {
        const float scale = LargestScale(element.placement.matrix) * pixelsPerUnit;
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

void UiRenderer::DrawWorld(const Mat4& view, const Mat4& projection, std::uint32_t cullingMask) {
    BeginPass();
    impl_->list.SetOnScreen(false);
    glEnable(GL_DEPTH_TEST);
    for (const VisibleCanvas& visible : VisibleCanvases(view, projection, cullingMask)) {
        if (!visible.canvas->depthTest) {
            impl_->list.Flush(projection * view);
            glDisable(GL_DEPTH_TEST);
        }
        for (const Element& element : WorldElements(*visible.canvas, visible.toWorld)) {
            impl_->Paint(element, visible.pixelsPerWorldUnit);
        }
    }
    impl_->list.Flush(projection * view);
    EndPass();
}

void UiRenderer::DrawScreen() {
    BeginPass();
    impl_->list.SetOnScreen(true);
    glDisable(GL_DEPTH_TEST);
    for (const Element& element : ScreenElements()) impl_->Paint(element, 1);
    impl_->list.Flush(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
    impl_->sprites.EndFrame();
    EndPass();
}

}  // namespace brawn
