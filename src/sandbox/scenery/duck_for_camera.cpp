#include "sandbox/scenery/duck_for_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/hub/vexa.h"
#include "sandbox/scenery/sinking_node.h"

namespace brawn {
namespace {

/// The lane ahead of the camera that is kept clear: up to the player, and a little wider than he is.
constexpr float kLaneEndBeforePlayer = 0.5f;
constexpr float kLaneHalfWidth = 2;
constexpr float kDuckSeconds = 0.25f;

}  // namespace

void DuckForCamera::AddToSinkingNodes(GameObject& scenery) {
    for (GameObject* piece : scenery.Children()) {
        if (piece->name == kSinkingNode) piece->Add<DuckForCamera>(kSunkScale);
    }
}

void DuckForCamera::Start() {
    fullScale_ = Owner().LocalScale();
    box_ = Owner().GetInChildren<MeshRenderer>()->WorldBounds();
}

void DuckForCamera::LateUpdate() {
    const Camera* camera = Camera::Current();
    if (!camera || !Vexa::player) return;
    const float laneEnd = Vexa::player->Position().x - kLaneEndBeforePlayer;
    const Vec3 eye = camera->Eye();
    const bool isInTheWay = box_.max.x > eye.x && box_.Center().x < laneEnd &&
                            box_.max.z > eye.z - kLaneHalfWidth && box_.min.z < eye.z + kLaneHalfWidth;
    const float ducked = MoveTowards(ducked_, isInTheWay ? 1 : 0, Time::DeltaTime() / kDuckSeconds);
    if (ducked == ducked_) return;
    ducked_ = ducked;
    Owner().SetLocalScale(fullScale_ * glm::mix(Vec3{1}, duckedScale_, glm::smoothstep(0.0f, 1.0f, ducked_)));
    if (duckedScale_.y > kVanishingScale) return;
    if (auto* renderer = Owner().Get<MeshRenderer>()) renderer->SetEnabled(ducked_ < 1);
}

}  // namespace brawn
