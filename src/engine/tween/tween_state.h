#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace brawn {

/// What a `Tween` handle points at: one eased change, or a sequence of others.
struct TweenState {
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> target;
    Ref<Object> owner;
    /// Takes the eased progress of a pass. A sequence has `steps` instead.
    std::function<void(float)> apply;
    std::vector<Step> steps;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double duration = 0;
    double delay = 0;
    int passes = 1;
    Ease ease = Ease::Linear;
    bool yoyo = false;
    bool unscaled = false;
    bool settlesWhenKilled = false;

    double elapsed = 0;
    std::int64_t pass = 0;
    bool inSequence = false;
    bool finished = false;
    bool killed = false;

    bool IsActive() const { return !killed && !finished && target && owner; }
    double TotalDuration() const { return delay + duration * std::max(passes, 1); }
    /// Moves on to `time`, counted from the start of the delay.
    void AdvanceTo(double time);
    void Kill();
    /// Kills this, or else the steps, that `object` owns or is the target of.
    void KillFor(const Object& object);

private:
    void Show(double timeInPass);
    void RewindSteps();
};

}  // namespace brawn
