/*
 * Moves the owner towards one waypoint at a time and wraps round to the first after the last. The
 * marker follows in LateUpdate, once the frame's step is done.
 */
#include "sandbox/dates/circular_path_movement.h"

#include <algorithm>

#include "engine/core/time.h"

namespace brawn {
namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void CircularPathMovement::Update() {
    if (!waypoints.empty()) MoveTowardsWaypoint();
}

void CircularPathMovement::LateUpdate() {
    if (Pointer) Pointer->SetPosition(Owner().Position() + offset);
}

void CircularPathMovement::MoveTowardsWaypoint() {
    GameObject& walker = Owner();
    const Vec3 goal = waypoints[currentWaypointIndex]->Position();
    const Vec3 direction = goal - walker.Position();
    walker.SetPosition(MoveTowards(walker.Position(), goal, moveSpeed * Time::DeltaTime()));
    if (direction != Vec3{0}) {
        // Capped at 1 so that a long frame ends at the goal's direction: speed 5 over 0.3 seconds
        // would give 1.5.
        const float turn = std::min(rotationSpeed * Time::DeltaTime(), 1.0f);
        walker.SetRotation(glm::slerp(walker.Rotation(), LookRotation(direction), turn));
    }
    if (glm::distance(walker.Position(), goal) < kArrivalDistance)
        currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(waypoints.size());
}

}  // namespace brawn
