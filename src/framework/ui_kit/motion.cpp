/*
 * Runs the kit's movements: `OnEnable` records the object's transform and starts a tween that
 * feeds a phase to the subclass's `Pose`. Poses are worked out from that record, so repeats do not
 * drift. `OnDisable` ends an unfinished movement at rest.
 */
#include "framework/ui_kit/motion.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace brawn::kit {
namespace {

/// From 0 up to 1 and smoothly back.
float Swell(float phase) {
    // Phase 0.25 gives 0.5, 0.5 gives 1, and both ends give 0, so loops join without a jump.
    return Eased(Ease::InOutSine, 1 - std::abs(2 * phase - 1));
}

}  // namespace

void UiMotion::OnEnable() {
    rest_ = Owner().Local();
    // Posed at once, or a delayed object would show at rest until its turn.
    Pose(0);
    tween_ = Tween::Value(*this, 0, 1, seconds_, [this](float phase) { Pose(phase); })
                 .SetDelay(delay_)
                 .SetLoops(repeat_ == Repeat::Forever ? Tween::kForever : 1)
                 .SetUnscaled();
}

void UiMotion::OnDisable() {
    // A finished movement is already at rest.
    if (!tween_.IsActive()) return;
    tween_.Kill();
    Pose(1);
}

void PopIn::Pose(float phase) {
    Owner().SetLocalScale(Rest().scale * Lerp(from_, 1.0f, Eased(Ease::OutBack, phase)));
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.alpha = Clamp01(phase * 3);
    const bool settling = phase < 1;
    // Stamps the time only when settling turns to settled.
    if (std::exchange(group.settling, settling) && !settling) group.arrivedAt = Time::RealNow();
}

void Pulse::Pose(float phase) {
    Owner().SetLocalScale(Rest().scale * (1 + amount_ * Swell(phase)));
}

void Bob::Pose(float phase) {
    Owner().SetLocalPosition(Rest().position + reach_ * Swell(phase));
}

void Spin::Pose(float phase) {
    Owner().SetLocalRotation(Rest().rotation * Euler(0, 0, -360 * phase));
}

void Ripple::Pose(float phase) {
    Owner().SetLocalScale(Rest().scale * Lerp(0.2f, 1.0f, Eased(Ease::OutCubic, phase)));
    Owner().GetOrAdd<CanvasGroup>().alpha = 1 - phase;
}

}  // namespace brawn::kit
