#pragma once

#include <functional>
#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

/// Brings out the two townspeople who walk about, and keeps a star over each.
class NPCSpawner final : public Component {
public:
    struct Walker {
        /// Hidden at first, as is the star.
        Ref<GameObject> NPC;
        Ref<GameObject> Star;
        Vec3 SpawnLocation;
        /// Seconds away after each walk.
        float pause;
    };

    std::vector<Walker> walkers;
    Vec3 offset{0, 9, 0};

    /// Hides a character that has arrived, and brings it back after its pause.
    void ResetNPC(const GameObject& npc);

    void Start() override;
    /// While the player trains, nobody walks about.
    void Update() override;
    void LateUpdate() override;

private:
    /// Waits, too, for the player to be done training and out of the way.
    Routine SpawnWithDelay(Walker walker, float seconds);
};

/// Each time it is shown: waits, then walks to an activity or to a pad that is still locked, round nobody: he
/// waits for the player to get out of his way, and goes if he does not.
class NPCMovement final : public Component {
public:
    /// Only those that are shown are chosen, so nobody walks into a barrier.
    std::vector<Ref<GameObject>> Activitylocations;
    /// Pads, which are shown while they are locked.
    std::vector<Ref<GameObject>> PatchZones;
    /// The corners of a clear way between two points, ending with the second.
    std::function<std::vector<Vec3>(Vec3 from, Vec3 to)> route;
    Ref<NPCSpawner> spawnerInstance;
    float Speed = 10;

    void OnEnable() override { StartCoroutine(MoveToLocation()); }

private:
    Ref<GameObject> ChooseTarget() const;
    Routine MoveToLocation();
    /// One frame's walk, unless the player is in the way.
    bool StepToward(Vec3 corner);
};

}  // namespace brawn
