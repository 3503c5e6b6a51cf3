/*
 * Keeps the list of enabled cameras and converts between the world, the view and the picture's
 * pixels. Projection, pixel conversion and framing all rest on one measure, half the picture's
 * size at distance 1, so they agree on what is visible. The list stands in the order of enabling,
 * which settles ties of depth.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

constexpr float kDesignShape = 9.0f / 16;

std::vector<Camera*>& Enabled() {
    static auto& enabled = PerRun<std::vector<Camera*>>();
    return enabled;
}

}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : Enabled()) {
        if (camera->Owner().tag == kMainTag) return camera;
    }
    return nullptr;
}

Camera* Camera::Current() {
    Camera* last = nullptr;
    for (Camera* camera : Enabled()) {
        // With `>=` the later of two equal cameras wins, which is also the one that the stable
        // sort in `All` puts last.
        if (!camera->target && (!last || camera->depth >= last->depth)) last = camera;
    }
    return last;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Enabled();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that an empty screen does not cause a division by zero.
    return glm::max(target ? Vec2{target->width, target->height} : Screen::Size(), 1.0f);
}

Vec2 Camera::HalfExtent() const {
    const float shape = PixelSize().x / PixelSize().y;
    float height = std::tan(glm::radians(fieldOfView) / 2);
    // A 9:20 screen has a shape of 0.45, so its height grows by 0.5625 / 0.45 = 1.25 and its width
    // stays that of a 9:16 screen.
    if (!target && shape < kDesignShape) height *= kDesignShape / shape;
    return {height * shape, height};
}

Vec3 Camera::Eye() const {
    return Owner().Position() + Owner().Rotation() * Vec3{jolt, 0};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Eye());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent() * nearClip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = ViewMatrix() * Vec4{point, 1};
    // A point level with the eye has no place in the picture and is put at the centre instead of
    // dividing by zero.
    const Vec2 fromCentre = seen.z == 0 ? Vec2{0} : Vec2{seen} / (HalfExtent() * seen.z);
    return {(fromCentre + 1.0f) * 0.5f * PixelSize(), seen.z};
}

Camera::Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 seen{(pixel / PixelSize() * 2.0f - 1.0f) * HalfExtent(), 1};
    return {Eye(), Owner().Rotation() * glm::normalize(seen)};
}

void Camera::Frame(const Bounds& box, float margin) {
    if (box.IsEmpty()) return;
    const Quat toView = glm::inverse(Owner().Rotation());
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits pick the corner: 5 is (1, 0, 1), which lies at (0.5, -0.5, 0.5) of the
        // box's size from its centre.
        const Vec3 side = Vec3{corner & 1, corner >> 1 & 1, corner >> 2} - 0.5f;
        const Vec3 seen = toView * (box.Size() * side);
        const Vec2 needed = glm::abs(Vec2{seen}) * margin / HalfExtent();
        // A corner must be at least `needed` ahead of the eye. One that needs 3 and lies 1 beyond
        // the centre asks for a distance of only 2.
        distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
    }
    Owner().SetPosition(box.Center() - Owner().Forward() * distance);
}

}  // namespace brawn
