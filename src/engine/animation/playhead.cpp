/*
 * Remembers the stretch between the last two positions and works out which marks it met.
 * `PassesMeeting` turns a mark into a half-open range of passes, and both counting and event
 * collection use that range, so they agree at the edges.
 */
#include "engine/animation/playhead.h"

#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// A mark that falls on a tick belongs to that tick, whichever way the sum was rounded.
constexpr double kSlack = 1e-6;

}  // namespace

void Playhead::MoveTo(double position) {
    from_ = std::exchange(to_, position);
    // Only none, first and later moves are told apart, so the count stops at 2.
    moves_ = std::min(moves_ + 1, 2);
}

std::pair<double, double> Playhead::PassesMeeting(double mark, bool loop) const {
    if (moves_ == 0) return {};
    // With a mark at 0.5 and a move starting there, the first move gets pass 0, while a later one
    // begins at pass 1 because the move before already met it.
    const double from = from_ + (moves_ == 1 ? -kSlack : kSlack);
    const double first = std::max(std::floor(from - mark) + 1, 0.0);
    // A mark at 0.25 and a stretch from 0.5 to 2.5 give 1 and 3, so passes 1 and 2. Without a loop
    // `end` is at most 1, and the outer `max` makes the range empty, as it does for backward
    // moves.
    const double end = std::floor(to_ + kSlack - mark) + 1;
    return {first, std::max(first, loop ? end : std::min(end, 1.0))};
}

int Playhead::TimesPassed(double mark, bool loop) const {
    const auto [first, end] = PassesMeeting(mark, loop);
    return static_cast<int>(end - first);
}

void Playhead::CollectEvents(std::span<const Clip::Event> events, float duration, bool loop,
                             std::vector<PassedEvent>& passed) const {
    for (const Clip::Event& event : events) {
        const double mark = static_cast<double>(event.time) / duration;
        for (auto [pass, end] = PassesMeeting(mark, loop); pass < end; ++pass) {
            // Inserting after equal positions keeps events at one place in the order of arrival.
            // The entries point into `events`, which must outlive them.
            const auto place = std::ranges::upper_bound(passed, pass + mark, {}, &PassedEvent::position);
            passed.insert(place, {pass + mark, &event});
        }
    }
}

void SendAnimationEvent(GameObject& receiver, const Clip::Event& event) {
    receiver.SendMessage([&](Component& component) {
        component.OnAnimationEvent({event.name, event.value});
    });
}

}  // namespace brawn
