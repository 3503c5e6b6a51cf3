#include "sandbox/scenery/duck_for_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// The lane ahead of the camera that is kept clear: up to the player, and a little wider than he is.
constexpr float kLaneLength = 16;
constexpr float kLaneHalfWidth = 2;
constexpr float kDuckSeconds = 0.25f;

}  // namespace

void DuckForCamera::Start() {
    box_ = Owner().Get<MeshRenderer>()->WorldBounds();
}

void DuckForCamera::LateUpdate() {
    const Camera* camera = Camera::Current();
    if (!camera) return;
    const Vec3 eye = camera->Eye();
    const bool isInTheWay = box_.max.x > eye.x && box_.Center().x < eye.x + kLaneLength &&
                            box_.max.z > eye.z - kLaneHalfWidth && box_.min.z < eye.z + kLaneHalfWidth;
    const float ducked = MoveTowards(ducked_, isInTheWay ? 1 : 0, Time::DeltaTime() / kDuckSeconds);
    if (ducked == ducked_) return;
    ducked_ = ducked;
    Owner().SetLocalScale(glm::mix(1.0f, duckedScale_, glm::smoothstep(0.0f, 1.0f, ducked_)));
    Owner().Get<MeshRenderer>()->SetEnabled(ducked_ < 1 || duckedScale_ > kVanishingScale);
}

}  // namespace brawn
