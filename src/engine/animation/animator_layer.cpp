/*
 * Plays the states of one layer and fades between them. `Restart` has to come first, since the
 * current state is read as the last entry of `active_`. Entering a state appends it there, and
 * `Advance` shifts weight to it from the older entries until they are dropped. Playheads count
 * passes, not seconds, so blended motions of different lengths stay in step.
 */
#include "engine/animation/animator_layer.h"

namespace brawn {
namespace {

constexpr float kNegligible = 1e-4f;

}  // namespace

float AnimatorLayer::ActiveState::Duration() const {
    const float duration = state->points_[point].motion.Duration();
    // A mix of 1 s and 0.6 s at 0.25 lasts 0.9 s. The test also keeps `point + 1` in range at the
    // last motion.
    return towardNext > 0 ? Lerp(duration, state->points_[point + 1].motion.Duration(), towardNext)
                          : duration;
}

void AnimatorLayer::Restart(const AnimatorController& controller, int layer, float fade) {
    // Points to the layer but shares ownership of the whole graph, which `Push` passes on to each
    // state.
    layer_ = {controller, &controller->layers[layer]};
    exitCalls_.clear();
    Push(layer_->states.front(), fade, 0);
}

bool AnimatorLayer::Enter(std::string_view state, float fade, float normalizedTime) {
    const auto found = std::ranges::find(layer_->states, state, &AnimatorState::name_);
    if (found == layer_->states.end()) return false;
    LeaveFor(*found, fade, normalizedTime);
    return true;
}

void AnimatorLayer::LeaveFor(const AnimatorState& state, float fade, float normalizedTime) {
    // Queued before `Push`, which may drop the state being left.
    if (const ExitCall& call = active_.back().state->onExit_) exitCalls_.push_back(call);
    Push(state, fade, normalizedTime);
}

void AnimatorLayer::Push(const AnimatorState& state, float fade, float normalizedTime) {
    // Without a fade everything goes, and the new state starts at full weight. With one, a state
    // faded into and left again with no step between still weighs 0 and is dropped.
    std::erase_if(active_,
                  [&](const ActiveState& active) { return fade <= 0 || active.weight < kNegligible; });
    fadeLeft_ = fade;
    active_.push_back({{layer_, &state}, Playhead{normalizedTime}, active_.empty() ? 1.0f : 0.0f});
}

bool AnimatorLayer::IsOpen(const AnimatorTransition& transition,
                           const std::vector<double>& parameters) const {
    using Test = AnimatorTransition::Test;
    const bool conditionsHold = std::ranges::all_of(transition.conditions_, [&](const auto& condition) {
        const double value = parameters[condition.parameter];
        if (condition.test == Test::Above) return value > condition.value;
        if (condition.test == Test::Below) return value < condition.value;
        // `Equal` needs a match, `NotEqual` and `Trigger` a mismatch. A trigger is compared with
        // 0, so it holds once set.
        return (value == condition.value) == (condition.test == Test::Equal);
    });
    if (!conditionsHold || !transition.exitTime_) return conditionsHold;

    const ActiveState& current = active_.back();
    const float exitTime = *transition.exitTime_;
    // A looping state with exit time 0.75 opens only in the steps that pass 0.75, 1.75 and so on.
    // Otherwise the way stays open: a state that plays once, with exit time 1, still qualifies at
    // 1.3.
    const bool everyPass = exitTime <= 1 && current.Loops(current.Dominant());
    return current.playhead.TimesPassed(exitTime, everyPass) > 0 ||
           (!everyPass && current.playhead.Position() >= exitTime);
}

void AnimatorLayer::TakeTransition(std::vector<double>& parameters) {
    if (active_.back().heldAt) return;
    const AnimatorState& current = *active_.back().state;
    const auto isTrigger = [](const auto& condition) {
        return condition.test == AnimatorTransition::Test::Trigger;
    };
    const auto take = [&](const AnimatorTransition& transition) {
        for (const auto& condition : transition.conditions_) {
            if (isTrigger(condition)) parameters[condition.parameter] = 0;
        }
        LeaveFor(layer_->states[transition.target_], transition.fade_, 0);
    };

    for (const AnimatorTransition& transition : layer_->fromAnyState) {
        if (!IsOpen(transition, parameters)) continue;
        // A condition that simply stays true would restart its state on every tick.
        const bool restarts = &layer_->states[transition.target_] == &current;
        if (!restarts || std::ranges::any_of(transition.conditions_, isTrigger)) return take(transition);
    }
    for (const AnimatorTransition& transition : current.transitions_) {
        if (IsOpen(transition, parameters)) return take(transition);
    }
}

void AnimatorLayer::UpdateBlend(const std::vector<double>& parameters) {
    ActiveState& current = active_.back();
    if (current.state->blendParameter_ < 0) return;
    const auto& points = current.state->points_;
    const auto value = static_cast<float>(parameters[current.state->blendParameter_]);
    std::size_t point = 0;
    while (point + 1 < points.size() && points[point + 1].threshold <= value) ++point;
    // Thresholds 0, 2 and 6 with a value of 3 give point 1 and a quarter towards the next. Below
    // the first threshold, or from the last on, one motion plays alone. Even with duplicates, the
    // two thresholds used here differ.
    const bool between = point + 1 < points.size() && value > points[point].threshold;
    current.point = point;
    current.towardNext =
        between ? InverseLerp(points[point].threshold, points[point + 1].threshold, value) : 0;
}

void AnimatorLayer::Advance(float seconds, float speed) {
    for (ActiveState& active : active_) {
        const double duration = active.Duration();
        const double played = static_cast<double>(seconds) * speed * active.state->speed_;
        active.playhead.MoveTo(active.heldAt ? *active.heldAt / duration
                                             : active.playhead.Position() + played / duration);
    }
    if (!IsFading()) return;

    const float faded = active_.back().heldAt ? seconds : seconds * std::abs(speed);
    // Everything older gives way in proportion, so a fade that interrupts another has no jump.
    const float kept = fadeLeft_ - faded > kNegligible ? 1 - faded / fadeLeft_ : 0;
    fadeLeft_ -= faded;
    // With 0.2 s left and a step of 0.05 s, `kept` is 0.75, so weights of 1 and 0 become 0.75 and
    // 0.25. The next step keeps two thirds and gives 0.5 each: a straight fade whose sum stays 1.
    for (ActiveState& active : active_) active.weight *= kept;
    active_.back().weight += 1 - kept;
    if (kept == 0) active_.erase(active_.begin(), active_.end() - 1);
}

std::vector<Playhead::PassedEvent> AnimatorLayer::PassedEvents() const {
    const ActiveState& current = active_.back();
    const Motion& motion = current.Dominant();
    std::vector<Playhead::PassedEvent> passed;
    current.playhead.CollectEvents(motion.Events(), motion.Duration(), current.Loops(motion), passed);
    // The state's events are fractions of a pass, hence the duration of 1.
    current.playhead.CollectEvents(current.state->events_, 1, current.Loops(motion), passed);
    return passed;
}

}  // namespace brawn
