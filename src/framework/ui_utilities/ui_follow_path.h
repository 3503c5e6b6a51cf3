#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brawn {

/// Moves a marker from waypoint to waypoint, a segment in `speed` seconds each, then puts it away.
class UIFollowPath final : public Component {
public:
    std::vector<Ref<GameObject>> waypoints;
    /// Seconds per segment.
    float speed = 2;
    int currentWaypoint = 0;
    /// Where each run begins, in the parent's space.
    Vec3 startPosition{0};

    void OnPathComplete();
    /// The middle of the waypoints, in the world.
    Vec3 GetWaypointPositions() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveToCurrent();

    Tween Mytween;
};

}  // namespace brawn
