/*
 * Turns elapsed time into passes, and passes into calls of `apply` or into times for the steps of
 * a sequence. AdvanceTo picks the pass, Show displays a moment of it and hands each step its own
 * time, which recurses into AdvanceTo. Steps therefore never use their own `elapsed`.
 */
#include "engine/tween/tween_state.h"

namespace brawn {
namespace {

// So that rounding never makes a tween of a whole number of ticks take one more.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenState::AdvanceTo(double time) {
    time -= delay;
    if (!IsActive() || time < -kSlack) return;
    time = std::max(time, 0.0);

    const bool done = passes != Tween::kForever && time >= duration * passes - kSlack;
    // With a duration of 1 and 3 passes, time 2.4 shows 0.4 of pass 2; time 3.2 is done and shows
    // the end of pass 2.
    const std::int64_t current = done           ? passes - 1
                                 : duration > 0 ? static_cast<std::int64_t>(time / duration)
                                                : 0;
    // A sequence sees every pass to its end, or a callback there would be lost.
    for (; !steps.empty() && pass < current; ++pass) {
        Show(duration);
        RewindSteps();
    }
    pass = current;
    Show(done ? duration : time - duration * static_cast<double>(pass));

    if (onUpdate && IsActive()) onUpdate();
    if (!done || !IsActive()) return;
    // Set before the callback, which thus already sees the tween as ended.
    finished = true;
    if (onComplete) onComplete();
}

void TweenState::Show(double timeInPass) {
    if (apply) {
        const float t = duration > 0 ? static_cast<float>(timeInPass / duration) : 1;
        apply(Eased(ease, yoyo && pass % 2 == 1 ? 1 - t : t));
    }
    // Checked at every step, as a callback in one may kill the whole sequence.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        steps[i].tween->AdvanceTo(timeInPass - steps[i].start);
    }
}

// Leaves `killed` alone, so a killed step stays out of later passes.
void TweenState::RewindSteps() {
    for (const Step& step : steps) {
        step.tween->finished = false;
        step.tween->pass = 0;
        step.tween->RewindSteps();
    }
}

void TweenState::Kill() {
    // Must come before `killed` is set, which would make IsActive false.
    if (settlesWhenKilled && IsActive()) apply(1);
    killed = true;
    for (const Step& step : steps) step.tween->Kill();
}

void TweenState::KillFor(const Object& object) {
    if (target.Get() == &object || owner.Get() == &object) return Kill();
    for (const Step& step : steps) step.tween->KillFor(object);
}

}  // namespace brawn
