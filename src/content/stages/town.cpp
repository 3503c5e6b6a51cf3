#include "content/stages/town.h"

#include "content/stages/town_activities.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "framework/world/sandbox_origin.h"

namespace brawn {
namespace {

void BuildTown(GameObject& root) {
    // Below this, local coordinates are the world's.
    GameObject& world = root.AddChild("World", -kTownOrigin);
    world.Add<BoxCollider>(Vec3{600, 2, 600}, Vec3{0, kFloorHeight - 1, 0});
    AddTownActivities(world);
}

}  // namespace

StageOptions TownStage() {
    return {.stageName = "Town", .prefab = {"Town", BuildTown}};
}

}  // namespace brawn
