#include "content/stages/town.h"
#include "framework/profile/first_launch.h"
#include "sandbox/walkers/walkers.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class TownWalkersTest : public HubTest {
protected:
    static GameObject& BuildTown() {
        return CreateObject("Origin").SetPosition(kTownOrigin).AddChild(TownStage().prefab);
    }
    /// Whether a body standing there would be in one of the scenery's solids.
    static bool IsBlocked(GameObject& scenery, Vec3 feet) {
        bool blocked = false;
        scenery.Visit([&](GameObject& node) {
            if (node.name != "Solid") return;
            const BoxCollider& box = *node.Get<BoxCollider>();
            for (const Vec3 side : {Vec3{0.7f, 1, 0}, {-0.7f, 1, 0}, {0, 1, 0.7f}, {0, 1, -0.7f}}) {
                const Vec3 at = glm::abs(node.InverseTransformPoint(feet + side) - box.center) / box.size;
                blocked |= std::max({at.x, at.y, at.z}) < 0.5f;
            }
        });
        return blocked;
    }
};

TEST_F(TownWalkersTest, EveryRouteIsClearOfScenery) {
    GameObject& town = BuildTown();
    for (const auto& walker : town.GetInChildren<NPCSpawner>()->walkers) {
        const NPCMovement& movement = *walker.NPC->Get<NPCMovement>();
        auto goals = movement.Activitylocations;
        goals.insert(goals.end(), movement.PatchZones.begin(), movement.PatchZones.end());
        for (const Ref<GameObject>& goal : goals) {
            Vec3 at = walker.SpawnLocation;
            for (const Vec3 corner : movement.route(at, goal->Position())) {
                while (glm::distance(at, corner) > 0.01f && !IsBlocked(town.Require("Scenery"), at))
                    at = MoveTowards(at, corner, 0.7f);
            }
            EXPECT_LT(glm::distance(at, goal->Position()), 0.5f)
                << goal->name << ": " << at.x << ", " << at.z;
        }
    }
}

TEST_F(TownWalkersTest, AFirstLaunchHasBarriersButNoPadsOrWalkers) {
    GameConstants::SetIntPref(integerPref::GamePlayed, 0);
    ASSERT_TRUE(IsFirstLaunch());
    GameObject& town = BuildTown();
    Tick();
    for (const char* name : {"Walkers", "HammerPad", "Hammer", "BenchPad", "FarmPad"})
        EXPECT_FALSE(town.Require(name).IsActiveInHierarchy()) << name;
    for (const char* name : {"BenchBarrier", "FarmBarrier"})
        EXPECT_TRUE(town.Require(name).IsActiveInHierarchy()) << name;
}

}  // namespace
}  // namespace brawn
