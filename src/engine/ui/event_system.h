#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace brawn {

class GameObject;

/// Hands the finger to the interface.
namespace EventSystem {

/// While disabled nothing reacts, and a press under way ends without a click.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The topmost raycast target or pointer handler at a screen position, or null.
GameObject* HitTest(Vec2 screenPosition);
/// The object whose pointer handlers a press on `hit` goes to, or null.
GameObject* ReceiverOf(GameObject* hit);
/// This tick's touch began on the interface. It holds from the landing to the lifting, both included.
bool IsPointerOverUi();

/// A finger that has landed nowhere for this long has stopped drumming: the next tap is aimed at what is
/// on the screen now. Longer than the gaps of a finger mashing at three taps a second.
inline constexpr double kRestSeconds = 0.45;
/// The finger has rested so, wholly after `moment` (real seconds). A finger held down counts as resting.
bool HasRestedSince(double moment);

/// The control last pressed or chosen by keys, or null.
GameObject* Selected();
void SetSelected(Ref<GameObject> element);

/// For the engine: answers this tick's input. A finger that is `covered` lands on something above the
/// canvases.
void Update(bool covered);

}  // namespace EventSystem
}  // namespace brawn
