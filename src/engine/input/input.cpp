/*
 * Turns a stream of finger, key and text events into one steady answer for each tick. The Push
 * functions only queue events or count changes, and Advance moves one share of them into the state
 * that the queries read. For the finger and the keys alike, the code tracks how things will stand
 * once the queue is empty, and uses that to keep landings and liftings, like presses and releases,
 * strictly alternating.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "engine/core/per_run.h"

namespace brawn {
namespace {

using Phase = Touch::Phase;

constexpr auto kKeyCount = static_cast<std::size_t>(Key::Count);
// In the order of Key, since KeyNamed turns a name's index straight into the enumerator.
constexpr std::array<std::string_view, kKeyCount> kKeyNames{
    "Escape", "Return", "KeypadEnter", "Space", "Left", "Right", "Up", "Down", "D", "F2",
    "F3",     "F11",    "F12",         "A",     "E",    "H",     "Q",  "S",    "W", "LeftShift"};

struct FingerEvent {
    Phase phase;
    Vec2 position;
};

struct KeyState {
    // The presses and releases still to come; they alternate, so a count is enough.
    int pendingChanges = 0;
    bool held = false;
    bool changed = false;
};

struct State {
    std::deque<FingerEvent> queue;
    // Pushes are judged by this and not by `touch`, which may lag behind the queue by several
    // ticks.
    bool downAfterQueue = false;

    std::optional<Touch> touch;
    bool withheld = false;
    Vec2 position{0};

    std::array<KeyState, kKeyCount> keys;
    std::string pendingText;
    std::string text;
};
State& state = PerRun<State>();

KeyState& StateOf(Key key) {
    return state.keys[static_cast<std::size_t>(key)];
}

void PushLift(Phase phase) {
    if (std::exchange(state.downAfterQueue, false)) state.queue.push_back({phase});
}

void AdvanceFinger() {
    const Vec2 before = state.position;
    std::optional<Phase> phase;
    if (Input::PointerHeld()) phase = Phase::Stationary;
    // Moves run together, but a landing or a lifting ends the tick's share. Queued Moved, Moved,
    // Ended come out as one Ended at the second move's position, while Began, Moved take two
    // ticks.
    while (!state.queue.empty()) {
        const FingerEvent event = state.queue.front();
        state.queue.pop_front();
        phase = event.phase;
        if (phase == Phase::Began || phase == Phase::Moved) state.position = event.position;
        if (phase != Phase::Moved) break;
    }
    state.touch.reset();
    if (phase)
        state.touch = {*phase, state.position, phase == Phase::Began ? Vec2{0} : state.position - before};
    if (phase == Phase::Began) state.withheld = false;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(kKeyNames, name);
    if (found == kKeyNames.end()) return std::nullopt;
    return static_cast<Key>(found - kKeyNames.begin());
}

std::optional<Touch> Input::FirstTouch() {
    if (state.withheld) return std::nullopt;
    return state.touch;
}

std::optional<Touch> Input::AnyTouch() {
    return state.touch;
}

void Input::WithholdFinger() {
    if (state.touch) state.withheld = true;
}

bool Input::PointerDown() {
    return FirstTouch() && state.touch->phase == Phase::Began;
}

bool Input::PointerHeld() {
    return FirstTouch() && !PointerUp();
}

bool Input::PointerUp() {
    return FirstTouch() && (state.touch->phase == Phase::Ended || state.touch->phase == Phase::Canceled);
}

Vec2 Input::PointerPosition() {
    return state.position;
}

bool Input::KeyDown(Key key) {
    return StateOf(key).changed && StateOf(key).held;
}

bool Input::KeyHeld(Key key) {
    return StateOf(key).held;
}

bool Input::KeyUp(Key key) {
    return StateOf(key).changed && !StateOf(key).held;
}

// The view is into `state.text`, which the next Advance replaces.
std::string_view Input::TypedText() {
    return state.text;
}

void Input::PushFingerDown(Vec2 position) {
    // A landing while the finger is still down first queues an Ended, so the earlier touch is
    // closed before the new one begins.
    PushFingerUp();
    state.downAfterQueue = true;
    state.queue.push_back({Phase::Began, position});
}

void Input::PushFingerMove(Vec2 position) {
    if (state.downAfterQueue) state.queue.push_back({Phase::Moved, position});
}

void Input::PushFingerUp() {
    PushLift(Phase::Ended);
}

void Input::PushFingerCancel() {
    PushLift(Phase::Canceled);
}

void Input::PushKey(Key key, bool down) {
    KeyState& keyState = StateOf(key);
    // An odd count of pending changes flips `held`. With `held` false and one change pending the
    // key will be down, so a repeated press adds nothing and a release makes the count 2.
    const bool downAfterQueue = keyState.held != (keyState.pendingChanges % 2 == 1);
    if (down != downAfterQueue) ++keyState.pendingChanges;
}

void Input::PushText(std::string_view text) {
    state.pendingText += text;
}

void Input::Advance() {
    AdvanceFinger();
    for (KeyState& key : state.keys) {
        key.changed = key.pendingChanges > 0;
        if (!key.changed) continue;
        --key.pendingChanges;
        key.held = !key.held;
    }
    state.text = std::exchange(state.pendingText, {});
}

}  // namespace brawn
