#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

/// Walks its object round a loop of waypoints, with a marker floating over it.
class CircularPathMovement final : public Component {
public:
    std::vector<Ref<GameObject>> waypoints;
    int currentWaypointIndex = 0;
    /// Units a second.
    float moveSpeed = 5;
    float rotationSpeed = 5;
    Ref<GameObject> Pointer;
    Vec3 offset{0, 7.4f, 0};

    void Update() override;
    void LateUpdate() override;

private:
    void MoveTowardsWaypoint();
};

}  // namespace brawn
