/*
 * The constructor derives matrices, frustum planes, fog limit and hidden subjects from the camera
 * once, and the queries only read them. Members initialise in the order the header declares them,
 * so the matrices must stay ahead of their product and the settings ahead of the fog limit. The
 * camera is held by reference and subjects by plain pointer, so a view must not outlive them.
 */
#include "engine/render/view.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// The light turns with the camera, so a subject is lit alike from every side.
RenderSettings StudioLight(const Camera& camera) {
    return {.sunDirection = camera.Owner().Rotation() * Vec3{0.45f, -0.6f, 0.65f}};
}

}  // namespace

View::View(const Camera& from)
    : camera(from),
      worldToView(from.ViewMatrix()),
      projection(from.ProjectionMatrix()),
      worldToClip(projection * worldToView),
      eye(from.Eye()),
      right(from.Owner().Rotation() * kRight),
      up(from.Owner().Rotation() * kUp),
      forward(from.Owner().Forward()),
      settings(from.subject ? StudioLight(from) : RenderSettings::Current()),
      fogWall_(settings.fog && settings.fogMode == RenderSettings::FogMode::Linear
                   ? settings.fogEndDistance
                   : std::numeric_limits<float>::infinity()) {
    // A point is in the frame when each clip coordinate lies between -w and w; each plane is one
    // of those six inequalities, non-negative inside.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
    for (const Camera* other : Camera::All()) {
        if (other->subject) hidden_.push_back(other->subject.Get());
    }
}

// Tests the corner farthest along each plane's normal. With normal (1, 0, 0) and w = 5, a centre
// at x = -6 passes with half size 2 (-6 + 2 + 5 = 1) and fails with 0.5. Only the sign counts, so
// the planes need no normalising.
bool View::Sees(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return glm::dot(Vec3{plane}, center) + glm::dot(glm::abs(Vec3{plane}), half) + plane.w >= 0;
    });
}

bool View::LosesInFog(const Bounds& box) const {
    // Fog goes by the depth along the camera's axis, as the surface shader measures it.
    const float nearest =
        glm::dot(box.Center() - eye, forward) - glm::dot(box.Size() * 0.5f, glm::abs(forward));
    return nearest > fogWall_;
}

bool View::Shows(const GameObject& object) const {
    // The mask keeps the shift within 0 to 31, so layer 33 reads bit 1.
    if (!(camera.cullingMask >> (object.layer & 31) & 1)) return false;
    if (camera.subject) return object.IsChildOf(*camera.subject);
    return std::ranges::none_of(hidden_, [&](const GameObject* other) { return object.IsChildOf(*other); });
}

float View::PixelsPerUnit(Vec3 point) const {
    // Clamped to the near plane, so that a point beside or behind the eye gives no zero or
    // negative divisor.
    const float distance = std::max(glm::dot(point - eye, forward), camera.nearClip);
    return projection[1].y * camera.PixelSize().y / (2 * distance);
}

}  // namespace brawn
