/*
 * Pairs each piece of scenery with its cheaper child once at the start, then on each late update
 * draws one or the other by the distance from the camera.
 */
#include "sandbox/scenery/distant_detail.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// From the camera to the nearest point of a piece.
constexpr float kFullDetailReach = 72;

}  // namespace

void DistantDetail::Start() {
    Owner().Visit([&](GameObject& form) {
        if (form.name != formName_) return;
        MeshRenderer* full = form.Parent()->Get<MeshRenderer>();
        // The box is measured once, so pieces are expected to stay where they stand.
        pieces_.push_back({full, form.Get<MeshRenderer>(), full->WorldBounds()});
    });
}

void DistantDetail::LateUpdate() {
    const Camera* camera = Camera::Current();
    if (!camera) return;
    const Vec3 eye = camera->Eye();
    for (const auto& [full, distant, box] : pieces_) {
        // Clamping the eye to the box gives the box's nearest point, so an eye inside it is at
        // distance 0.
        const bool isNear = glm::distance(eye, glm::clamp(eye, box.min, box.max)) < kFullDetailReach;
        full->SetEnabled(isNear);
        if (distant) distant->SetEnabled(!isNear);
    }
}

}  // namespace brawn
