#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/playhead.h"

namespace brawn {

/// One layer of a running animator: its current state, and the ones still fading out under it.
class AnimatorLayer {
public:
    /// A motion's part in the layer during the last step, with its playing times in seconds.
    struct Share {
        const Motion& motion;
        double from = 0;
        double to = 0;
        bool loop = false;
        float weight = 0;
    };
    using ExitCall = std::function<void(Animator&)>;

    /// Goes to the first state of that layer of `controller`.
    void Restart(const AnimatorController& controller, int layer, float fade);
    /// False, and nothing changes, if there is no such state.
    bool Enter(std::string_view state, float fade, float normalizedTime);
    void HoldAt(float seconds) { active_.back().heldAt = seconds; }

    /// Takes at most one transition, clearing the triggers that it uses.
    void TakeTransition(std::vector<double>& parameters);
    /// Reads the current state's blend. A state that is fading out keeps the mix that it had.
    void UpdateBlend(const std::vector<double>& parameters);
    void Advance(float seconds, float speed);
    /// The events that the current state passed in the last step.
    std::vector<Playhead::PassedEvent> PassedEvents() const;
    /// Those of the states left since the last call.
    std::vector<ExitCall> TakeExitCalls() { return std::exchange(exitCalls_, {}); }

    const std::string& StateName() const { return active_.back().state->name_; }
    float StateDuration() const { return active_.back().Duration(); }
    double NormalizedTime() const { return active_.back().playhead.Position(); }
    bool IsFading() const { return active_.size() > 1; }
    const std::vector<std::string>& Mask() const { return layer_->mask; }

    /// Oldest first. The weights add up to 1.
    template <class Visitor>
    void ForEachShare(Visitor visit) const {
        for (const ActiveState& active : active_) {
            const auto share = [&](std::size_t point, float weight) {
                if (weight <= 0) return;
                const Motion& motion = active.state->points_[point].motion;
                const double duration = motion.Duration();
                visit(Share{motion, active.playhead.Previous() * duration,
                            active.playhead.Position() * duration, active.Loops(motion), weight});
            };
            share(active.point, active.weight * (1 - active.towardNext));
            share(active.point + 1, active.weight * active.towardNext);
        }
    }

private:
    struct ActiveState {
        /// Keeps its controller alive, since it may be fading out after a change.
        std::shared_ptr<const AnimatorState> state;
        Playhead playhead;
        float weight = 1;
        std::size_t point = 0;
        float towardNext = 0;
        std::optional<float> heldAt;

        const Motion& Dominant() const { return state->points_[point + (towardNext > 0.5f)].motion; }
        bool Loops(const Motion& motion) const { return state->loop_.value_or(motion.Loops()); }
        float Duration() const;
    };

    void Push(const AnimatorState& state, float fade, float normalizedTime);
    void LeaveFor(const AnimatorState& state, float fade, float normalizedTime);
    bool IsOpen(const AnimatorTransition& transition, const std::vector<double>& parameters) const;

    std::shared_ptr<const AnimatorGraph::Layer> layer_;
    /// The last is the current one.
    std::vector<ActiveState> active_;
    float fadeLeft_ = 0;
    std::vector<ExitCall> exitCalls_;
};

}  // namespace brawn
