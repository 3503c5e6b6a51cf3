/*
 * Moves an object along its waypoints, one tween at a time: each tween's completion advances the
 * index and starts the next, until the object switches itself off.
 */
#include "framework/ui_utilities/ui_follow_path.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace brawn {

void UIFollowPath::OnEnable() {
    Owner().SetLocalPosition(startPosition);
    currentWaypoint = 0;
    MoveToCurrent();
}

void UIFollowPath::OnDisable() {
    currentWaypoint = 0;
    // The completion callback holds `this`, so no tween may be left running.
    Tween::KillAll(Owner());
}

void UIFollowPath::MoveToCurrent() {
    // An empty waypoint ends the path just as the end of the list does.
    if (currentWaypoint >= std::ssize(waypoints) || !waypoints[currentWaypoint]) {
        Owner().SetActive(false);
        return Log::Info("Path Completed");
    }
    Mytween = Tween::Move(Owner(), waypoints[currentWaypoint]->Position(), speed)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { OnPathComplete(); });
}

void UIFollowPath::OnPathComplete() {
    ++currentWaypoint;
    MoveToCurrent();
}

Vec3 UIFollowPath::GetWaypointPositions() const {
    Vec3 sum{0};
    int counted = 0;
    for (const Ref<GameObject>& waypoint : waypoints) {
        if (!waypoint) continue;
        sum += waypoint->Position();
        ++counted;
    }
    // The mean of the waypoints that are set, or zero when there are none.
    return counted ? sum / static_cast<float>(counted) : sum;
}

}  // namespace brawn
