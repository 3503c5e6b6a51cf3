#include "sandbox/scenery/duck_for_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/hub/vexa.h"
#include "sandbox/scenery/sinking_node.h"

namespace brawn {
namespace {

/// The lane ahead of the camera that is kept clear: up to the player, and a little wider than he is. It
/// starts behind the eye, so that what the eye is passing over is still down when it leaves the bottom of the
/// screen.
constexpr float kLaneStartBehindEye = 2;
constexpr float kLaneEndBeforePlayer = 0.5f;
constexpr float kLaneHalfWidth = 2;
/// Beside the eye, where the view is wider than the player.
constexpr float kLaneHalfWidthAtEye = 3.5f;
constexpr float kDuckSeconds = 0.25f;

}  // namespace

void DuckForCamera::AddToSinkingNodes(GameObject& scenery) {
    for (GameObject* piece : scenery.Children()) {
        if (piece->name == kSinkingNode) piece->Add<DuckForCamera>(kSunkScale);
    }
}

bool DuckForCamera::IsInTheWay(const Bounds& box, Vec3 eye, Vec3 player) {
    const float laneEnd = player.x - kLaneEndBeforePlayer;
    if (box.max.x <= eye.x - kLaneStartBehindEye || box.Center().x >= laneEnd) return false;
    const float nearest = glm::clamp((box.min.x - eye.x) / std::max(laneEnd - eye.x, 1.0f), 0.0f, 1.0f);
    const float halfWidth = glm::mix(kLaneHalfWidthAtEye, kLaneHalfWidth, nearest);
    return box.max.z > eye.z - halfWidth && box.min.z < eye.z + halfWidth;
}

void DuckForCamera::Start() {
    fullScale_ = Owner().LocalScale();
    box_ = Owner().GetInChildren<MeshRenderer>()->WorldBounds();
}

void DuckForCamera::LateUpdate() {
    const Camera* camera = Camera::Current();
    if (!camera || !Vexa::player) return;
    const bool isInTheWay = IsInTheWay(box_, camera->Eye(), Vexa::player->Position());
    const float ducked = MoveTowards(ducked_, isInTheWay ? 1 : 0, Time::DeltaTime() / kDuckSeconds);
    if (ducked == ducked_) return;
    ducked_ = ducked;
    Owner().SetLocalScale(fullScale_ * glm::mix(Vec3{1}, duckedScale_, glm::smoothstep(0.0f, 1.0f, ducked_)));
    if (duckedScale_.y > kVanishingScale) return;
    if (auto* renderer = Owner().Get<MeshRenderer>()) renderer->SetEnabled(ducked_ < 1);
}

}  // namespace brawn
