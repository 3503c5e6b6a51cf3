/*
 * Checks the walkers' routes through the town, how a walker reacts to a player in his path, and
 * what a first launch leaves out. The route test never ticks: it moves a point along the corners
 * that NPCMovement plans and probes the scenery's colliders at each step. The other two set the
 * GamePlayed pref before they build the town, then tick it and look at what is active.
 */
#include "content/characters/character.h"
#include "content/stages/town.h"
#include "content/stages/town_plan.h"
#include "framework/profile/first_launch.h"
#include "framework/world/character_sandbox_movement.h"
#include "sandbox/walkers/walkers.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class TownWalkersTest : public HubTest {
protected:
    static GameObject& BuildTown() {
        return CreateObject("Origin").SetPosition(kTownOrigin).AddChild(TownStage().prefab);
    }
    /// Whether a body standing there would be in one of the scenery's solids, or in what fills a gap.
    static bool IsBlocked(GameObject& scenery, Vec3 feet) {
        // Measured from a point one kUp above the feet, so a solid counts as in the way when it
        // comes within 0.7 of that point.
        constexpr float kBodyRadius = 0.7f;
        bool blocked = false;
        scenery.Visit([&](GameObject& node) {
            if (const Collider* solid = node.Get<Collider>())
                blocked |= solid->Distance(feet + kUp) < kBodyRadius;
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
            // Each goal is tried from the spawn point afresh, not from the goal before it.
            Vec3 at = walker.SpawnLocation;
            for (const Vec3 corner : movement.route(at, goal->Position())) {
                // Steps of at most 0.7, the same as the body's radius, keep thin solids from being
                // stepped over. Once blocked, `at` stays put through the remaining corners too, so
                // the message below names the spot where the way is shut.
                while (glm::distance(at, corner) > 0.01f && !IsBlocked(town.Require("Scenery"), at))
                    at = MoveTowards(at, corner, 0.7f);
            }
            EXPECT_LT(glm::distance(at, goal->Position()), 0.5f)
                << goal->name << ": " << at.x << ", " << at.z;
        }
    }
}

// The player stands in the street that the first walker takes from where he appears to the push-ups.
TEST_F(TownWalkersTest, AWalkerWaitsForThePlayerRatherThanWalkThroughHimAndThenGoes) {
    // Any later launch will do; on a first one the walkers stay away.
    GameConstants::SetIntPref(integerPref::GamePlayed, 1);
    GameObject& town = BuildTown();
    const NPCSpawner::Walker walker = town.GetInChildren<NPCSpawner>()->walkers.front();
    NPCMovement& movement = *walker.NPC->Get<NPCMovement>();
    // With a single goal and no patch zones, the way he will take is known beforehand.
    movement.Activitylocations = {town.Require("Activities").Require("PushUps")};
    movement.PatchZones.clear();
    GameObject& player = CreateObject("Player");
    CharacterSandboxMovement::AddTo(player);
    // Halfway in z between his spawn point and the left avenue, at his own x: a spawn at z = 10
    // and an avenue at 30 would put the player at 20.
    const Vec3 inTheWay{walker.SpawnLocation.x, kGroundHeight,
                        (walker.SpawnLocation.z + town::kLeftAvenueZ) / 2};
    player.SetPosition(inTheWay);
    Vexa::player = player;

    bool appeared = false, gone = false;
    float nearest = 1e9f;
    // Gives him at most 20 seconds of game time and ends early once he has gone.
    for (int tick = 0; tick < 20 * Time::kTicksPerSecond && !gone; ++tick) {
        Tick();
        // He is inactive before he first appears as well, so only an absence after that counts as
        // gone.
        gone = appeared && !walker.NPC->IsActive();
        if (!walker.NPC->IsActive()) continue;
        appeared = true;
        const Vec3 way = walker.NPC->Position() - player.Position();
        // The distance is taken on the ground, leaving out any difference in height.
        nearest = std::min(nearest, glm::length(Vec2{way.x, way.z}));
    }
    // Held up, he gives up his walk and goes, to come back after his pause.
    ASSERT_TRUE(gone);
    // He has a body, and it keeps clear of the player's.
    const auto* body = walker.NPC->Get<CapsuleCollider>();
    // Does not stop the test, so the next check falls back to a radius of 0 when there is no body.
    EXPECT_TRUE(body);
    EXPECT_GT(nearest, (body ? body->WorldExtents().radius : 0) +
                           player.Get<CapsuleCollider>()->WorldExtents().radius);
    // The player must not have been pushed aside either, which would also have kept the two apart.
    EXPECT_LT(glm::distance(player.Position(), inTheWay), 0.01f);
}

TEST_F(TownWalkersTest, AFirstLaunchHasBarriersButNoPadsOrWalkers) {
    GameConstants::SetIntPref(integerPref::GamePlayed, 0);
    ASSERT_TRUE(IsFirstLaunch());
    GameObject& town = BuildTown();
    Tick();
    // Require still finds these by name, so they are part of the town but switched off, by
    // themselves or through a parent.
    for (const char* name : {"Walkers", "HammerPad", "Hammer", "FarmPad"})
        EXPECT_FALSE(town.Require(name).IsActiveInHierarchy()) << name;
    EXPECT_TRUE(town.Require("FarmBarrier").IsActiveInHierarchy());
}

}  // namespace
}  // namespace brawn
