#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// The pose from which an exercise is watched. It borrows the main camera from its follower for as long as
/// the exercise lasts, so the town is only ever drawn once.
class TrainingCamera final : public Component {
public:
    static constexpr float kFieldOfView = 55;

    /// From 0 to 1. The view leans in with it.
    float effort = 0;

    void FlyIn(std::function<void()> arrived);
    /// Back to where the follower would have it.
    void FlyOut(std::function<void()> arrived);

    void LateUpdate() override;

private:
    void Fly(Vec3 position, Quat rotation, float fieldOfView, float seconds, std::function<void()> arrived);

    bool isHolding_ = false;
};

}  // namespace brawn
