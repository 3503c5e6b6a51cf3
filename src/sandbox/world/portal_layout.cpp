#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/effects/effects.h"
#include "sandbox/world/portal.h"
#include "sandbox/world/scenery_motion.h"

namespace brawn {
namespace {

constexpr float kSwirlRadius = 4.6f;
constexpr Vec3 kSwirlCenter{0, 4.4f, 0};
/// The camera is 16.5 behind the player: the swirl closes once he is a step past it, before it can cover him.
constexpr float kSwirlGoneAhead = 12, kSwirlWholeAhead = 16;

void BuildSwirl(GameObject& portal) {
    GameObject& swirl = portal.AddChild("Swirl", kSwirlCenter).SetLocalScale(kSwirlRadius);
    BuildModel(swirl, "models/portal_swirl.glb", "Swirl");
    ForEachMaterial(swirl, [](Material& material) { material.unlit = material.doubleSided = true; });
    swirl.Add<Whirl>(140);
    swirl.Add<GiveWayToCamera>(kSwirlGoneAhead, kSwirlWholeAhead);
    portal.AddChild(effects::Sparkle(), kSwirlCenter);
}

}  // namespace

Template PortalSwirl() {
    return {"Portal Swirl", BuildSwirl};
}

}  // namespace brawn
