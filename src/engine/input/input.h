#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace brawn {

enum class Key {
    Escape,
    Return,
    KeypadEnter,
    Space,
    Left,
    Right,
    Up,
    Down,
    D,
    F2,
    F3,
    F11,
    F12,
    // The free camera's.
    A,
    E,
    H,
    Q,
    S,
    W,
    LeftShift,
    Count
};

/// The key that is spelled as its enumerator.
std::optional<Key> KeyNamed(std::string_view name);

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    Phase phase;
    /// In pixels from the bottom left of the screen.
    Vec2 position;
    /// Since the last tick.
    Vec2 delta;
};

/// The one finger, which is also the primary pointer, and the keys, as they stand for the whole of this tick.
namespace Input {

/// From the tick in which the finger lands to the tick in which it lifts, both included. None while withheld.
std::optional<Touch> FirstTouch();
/// The finger landed, is down, or lifted in this tick.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// Where the finger is, or last was.
Vec2 PointerPosition();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
/// The characters typed for this tick, in UTF-8; a backspace is '\b'.
std::string_view TypedText();

// For the host, and for on-screen controls that stand in for a key. Events queue up, and a tick takes at most
// one landing or lifting of the finger and of each key, so the quickest tap is still seen both down and up.

void PushFingerDown(Vec2 position);
void PushFingerMove(Vec2 position);
void PushFingerUp();
/// The system took the finger away: the touch ends without being a tap.
void PushFingerCancel();
void PushKey(Key key, bool down);
void PushText(std::string_view text);

/// For the engine: takes this tick's share of the queue.
void Advance();

/// For the interface: the finger landed on something over the game, which alone hears it. Until it lifts, the
/// queries above answer as if no finger were down.
void WithholdFinger();
/// For the interface: the finger, withheld or not.
std::optional<Touch> AnyTouch();

}  // namespace Input
}  // namespace brawn
