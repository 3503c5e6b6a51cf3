/*
 * Turns drag events into rotation: each event measures the speed since the previous one, and the
 * angle comes from the distance that speed covers in one tick as a share of the boundary's width.
 */
#include "meta/selection/character_rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace brawn {

// With multiplier 2 and a boundary of 1000 pixels, a step of 100 gives 0.2 of 180, so -36 degrees.
// The clamp holds one event to half a turn.
float CharacterRotation::TurnFor(Vec2 speed, float frameSeconds, float boundaryWidth, float multiplier) {
    if (boundaryWidth <= 0) return 0;
    const float step = speed.x * frameSeconds;
    if (!std::isfinite(step)) return 0;
    const float turn = std::clamp(std::abs(step) * multiplier / boundaryWidth, 0.0f, 1.0f) * 180;
    return step > 0 ? -turn : turn;
}

void CharacterRotation::OnBeginDrag(const PointerEvent& event) {
    startPosition_ = event.position;
    startTime_ = Time::RealNow();
    speed_ = Vec2{0};
}

void CharacterRotation::OnDrag(const PointerEvent& event) {
    const double now = Time::RealNow();
    const auto elapsed = static_cast<float>(now - startTime_);
    speed_ = (event.position - startPosition_) / elapsed;
    // Two events at the same instant divide by zero; the infinity or NaN becomes no movement.
    if (!std::isfinite(speed_.x) || !std::isfinite(speed_.y)) speed_ = Vec2{0};
    startPosition_ = event.position;
    startTime_ = now;
    if (!rotatingObject) return;

    const Rect boundary = swipeBoundary.IsEmpty() ? ScreenRectOf(Owner()) : swipeBoundary;
    const float turn = TurnFor(speed_, Time::kTick, boundary.Size().x, speedMultiplier);
    rotatingObject->SetLocalRotation(Euler(0, turn, 0) * rotatingObject->LocalRotation());
}

}  // namespace brawn
