#pragma once

namespace brawn {

class Collider;
class Rigidbody;

/// The physics world. Game code only meets it through `Collider`, `Rigidbody` and the contact callbacks.
namespace Physics {

inline constexpr float kGravity = 9.81f;

void Add(Collider& collider);
void Remove(Collider& collider);
void Add(Rigidbody& rigidbody);
void Remove(Rigidbody& rigidbody);

/// Moves the bodies, then sends the contact callbacks. A collider that is disabled or destroyed leaves its
/// contacts without an exit callback.
void Step(float seconds);

}  // namespace Physics
}  // namespace brawn
