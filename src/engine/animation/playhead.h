#pragma once

#include <span>
#include <vector>

#include "engine/assets/model.h"
#include "engine/scene/component.h"

namespace brawn {

/// A place in a clip, counted in passes (2.5 is half way through the third), and the stretch just played.
class Playhead {
public:
    /// Whatever lies exactly at `start` counts as passed by the first move.
    explicit Playhead(double start = 0) : from_(start), to_(start) {}

    double Position() const { return to_; }
    double Previous() const { return from_; }
    void MoveTo(double position);

    /// How often the last move passed `mark`, a fraction of the clip. Moving backward passes nothing.
    int TimesPassed(double mark, bool loop) const;

    struct PassedEvent {
        double position = 0;
        const Clip::Event* event = nullptr;
    };
    /// Adds the events that the last move passed, keeping `passed` in the order in which they were met.
    void CollectEvents(std::span<const Clip::Event> events, float duration, bool loop,
                       std::vector<PassedEvent>& passed) const;

private:
    /// The passes in which the last move met `mark`: from the first number up to, but without, the second.
    std::pair<double, double> PassesMeeting(double mark, bool loop) const;

    double from_;
    double to_;
    int moves_ = 0;
};

/// Calls `OnAnimationEvent` on every component of `receiver`.
void SendAnimationEvent(GameObject& receiver, const Clip::Event& event);

}  // namespace brawn
