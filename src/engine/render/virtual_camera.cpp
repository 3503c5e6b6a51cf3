/*
 * Enabled virtual cameras stand in one list, in the order they were enabled, and the brain picks
 * the live one from it on every tick. When the choice changes, the brain records where the real
 * camera is and blends from there to the live shot.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/ease.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

std::vector<VirtualCamera*>& Candidates() {
    static auto& candidates = PerRun<std::vector<VirtualCamera*>>();
    return candidates;
}

}  // namespace

void VirtualCamera::OnEnable() {
    Candidates().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Candidates(), this);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* candidate : Candidates()) {
        // Equality lets later entries win: of priorities 10, 20 and 20, the third is live.
        if (!live || candidate->priority >= live->priority) live = candidate;
    }
    return live;
}

VirtualCamera::Shot VirtualCamera::CurrentShot() const {
    const Vec3 position = follow ? follow->Position() + followOffset : Owner().Position();
    const Quat rotation =
        lookAt ? LookRotation(lookAt->Position() + lookOffset - position) : Owner().Rotation();
    return {position, rotation, fieldOfView};
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    Camera* camera = Owner().Get<Camera>();
    if (!live || !camera) {
        hasShot_ = false;
        return;
    }
    if (!hasShot_ || live != live_.Get()) {
        // Taken from the real camera rather than the previous shot, so a change in the middle of a
        // blend goes on without a jump.
        from_ = {Owner().Position(), Owner().Rotation(), camera->fieldOfView};
        // Starting at the full blend time makes t = 1 at once, which is the cut.
        elapsed_ = hasShot_ ? 0 : blendSeconds;
        live_ = live;
        hasShot_ = true;
    }
    elapsed_ += Time::DeltaTime();
    // The comparison comes first, so a blend time of 0 cuts and never divides by zero.
    const float t = elapsed_ >= blendSeconds ? 1 : Eased(Ease::InOutSine, elapsed_ / blendSeconds);
    // Asked afresh each tick, so the blend ends on a target that moves meanwhile.
    const VirtualCamera::Shot to = live->CurrentShot();
    Owner().SetPosition(Lerp(from_.position, to.position, t));
    Owner().SetRotation(glm::slerp(from_.rotation, to.rotation, t));
    camera->fieldOfView = Lerp(from_.fieldOfView, to.fieldOfView, t);
}

}  // namespace brawn
