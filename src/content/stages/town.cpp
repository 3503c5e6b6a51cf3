#include "content/stages/town.h"

#include "content/dates/dates.h"
#include "content/stages/town_activities.h"
#include "content/stages/town_life.h"
#include "content/stages/town_pads.h"
#include "content/stages/town_plan.h"
#include "content/stages/town_walkers.h"
#include "engine/physics/collider.h"
#include "engine/physics/narrow_gaps.h"
#include "engine/physics/solids.h"
#include "engine/render/build_model.h"
#include "engine/scene/game_object.h"
#include "framework/world/sandbox_origin.h"
#include "sandbox/guide/arrow_controller.h"
#include "sandbox/scenery/distant_detail.h"
#include "sandbox/scenery/duck_for_camera.h"

namespace brawn {
namespace {

/// The far end of the town fades into the sky's haze, and what lies wholly in it is not drawn.
constexpr float kHazeStart = 70, kHazeEnd = 135;

/// A tree that ducks is left the size of a shrub.
constexpr float kDuckedScale = 0.35f;

void AddScenery(GameObject& world) {
    GameObject& scenery = world.AddChild("Scenery", kUp * kGroundHeight);
    BuildModel(scenery, "models/town.glb");
    AddSolids(scenery);
    CloseNarrowGaps(scenery, kFighterWidth, kFighterHeight);
    DuckForCamera::AddToSinkingNodes(scenery);
    scenery.Add<DistantDetail>(town::kDistantNode);
    for (GameObject* piece : scenery.Children()) {
        if (piece->name == town::kTallNode) piece->Add<DuckForCamera>(kDuckedScale);
        if (piece->name == town::kOverheadNode) piece->Add<DuckForCamera>(DuckForCamera::kVanishingScale);
    }
}

void BuildTown(GameObject& root) {
    // Below this, local coordinates are the world's.
    GameObject& world = root.AddChild("World", -kTownOrigin);
    world.Add<BoxCollider>(Vec3{600, 2, 600}, Vec3{0, kFloorHeight - 1, 0});
    AddTownActivities(world);
    AddTownPads(world);
    AddTownWalkers(world);
    AddTownLife(world);
    AddTerraceWomen(world);
    AddScenery(world);
    world.AddChild(GuideTemplate());
}

}  // namespace

StageOptions TownStage() {
    return {.stageName = "Town",
            .prefab = {"Town", BuildTown},
            .fog = true,
            .fogMode = RenderSettings::FogMode::Linear,
            .fogStartDistance = kHazeStart,
            .fogEndDistance = kHazeEnd,
            .fogColor = Sky{}.horizon};
}

}  // namespace brawn
