#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "framework/effects/effects.h"
#include "sandbox/scenery/duck_for_camera.h"
#include "sandbox/world/portal.h"
#include "sandbox/world/scenery_motion.h"

namespace brawn {
namespace {

constexpr float kSwirlRadius = 4.6f;
constexpr Vec3 kSwirlCenter{0, 4.4f, 0};

void BuildSwirl(GameObject& portal) {
    GameObject& swirl = portal.AddChild("Swirl", kSwirlCenter).SetLocalScale(kSwirlRadius);
    BuildModel(swirl, "models/portal_swirl.glb", "Swirl");
    ForEachMaterial(swirl, [](Material& material) { material.unlit = material.doubleSided = true; });
    swirl.Add<Whirl>(140);
    // Once he is a step past it, it stands between him and the camera, and would fill the screen.
    swirl.Add<DuckForCamera>(DuckForCamera::kVanishingScale);
    portal.AddChild(effects::Sparkle(), kSwirlCenter);
}

}  // namespace

Template PortalSwirl() {
    return {"Portal Swirl", BuildSwirl};
}

}  // namespace brawn
