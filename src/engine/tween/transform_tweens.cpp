/*
 * Builds the tweens that move, turn and scale an object, each as a function of progress `t` handed
 * to `Start` or `Wobble`. Those with a goal read their starting value on the first step and blend
 * from it. The punches and the shake instead remember what they added last, take it back and add
 * the new amount, so other changes to the same object survive.
 */
#include <optional>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace brawn {
namespace {

constexpr Ease kUsualEase = Ease::OutQuad;
// Multiplied by `t * seconds`, so a longer shake has more swings, not slower ones: one second
// covers 70 radians along x, about 11 full swings.
constexpr float kShakeRadiansPerSecond = 70;

using VectorGetter = Vec3 (GameObject::*)() const;
using VectorSetter = GameObject& (GameObject::*)(Vec3);

Vec3 Mix(Vec3 from, Vec3 to, float t) {
    // Returns the goal itself at the end, free of rounding.
    return t == 1 ? to : Lerp(from, to, t);
}

Quat Mix(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

template <class T>
auto Towards(GameObject& target, T (GameObject::*get)() const, GameObject& (GameObject::*set)(T), T to) {
    return [&target, get, set, to, from = std::optional<T>{}](float t) mutable {
        // Read on the first step and not when the tween is made, so one that begins late starts
        // from where the object is by then.
        if (!from) from = (target.*get)();
        (target.*set)(Mix(*from, to, t));
    };
}

auto AlongAxis(GameObject& target, VectorGetter get, VectorSetter set, int axis, float to) {
    return [&target, get, set, axis, to, from = std::optional<float>{}](float t) mutable {
        // Read anew at each step and changed on one axis only, so another tween can move the other
        // axes meanwhile.
        Vec3 position = (target.*get)();
        if (!from) from = position[axis];
        position[axis] = std::lerp(*from, to, t);
        (target.*set)(position);
    };
}

// One strong swing to about 1 and two fading ones; 0 at both ends.
float Punch(float t) {
    // The largest value of the product below, near t = 0.14. Divided by it, the swings reach about
    // 1, then -0.35 at t = 0.5 and 0.04 near t = 0.83.
    constexpr float kFirstPeak = 0.72f;
    return std::sin(3 * kPi * t) * (1 - t) * (1 - t) / kFirstPeak;
}

}  // namespace

Tween Tween::Move(GameObject& target, Vec3 to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 Towards(target, &GameObject::Position, &GameObject::SetPosition, to));
}

Tween Tween::LocalMove(GameObject& target, Vec3 to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 Towards(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to));
}

Tween Tween::MoveAxis(GameObject& target, int axis, float to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 AlongAxis(target, &GameObject::Position, &GameObject::SetPosition, axis, to));
}

Tween Tween::LocalMoveAxis(GameObject& target, int axis, float to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 AlongAxis(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, axis, to));
}

Tween Tween::Rotate(GameObject& target, Quat to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 Towards(target, &GameObject::Rotation, &GameObject::SetRotation, to));
}

Tween Tween::LocalRotate(GameObject& target, Quat to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 Towards(target, &GameObject::LocalRotation, &GameObject::SetLocalRotation, to));
}

Tween Tween::Scale(GameObject& target, Vec3 to, float seconds) {
    return Start(target, seconds, kUsualEase,
                 Towards<Vec3>(target, &GameObject::LocalScale, &GameObject::SetLocalScale, to));
}

Tween Tween::PunchScale(GameObject& target, float amount, float seconds) {
    return Wobble(target, seconds, [&target, amount, applied = 1.0f](float t) mutable {
        // Never down to nothing, which could not be undone.
        const float factor = std::max(1 + amount * Punch(t), 0.01f);
        // Multiplies by the ratio of new to old factor: going from 1.2 to 0.9 scales by 0.75. The
        // factor ends at 1, which leaves the scale as it would have been without the punch.
        target.SetLocalScale(target.LocalScale() * (factor / std::exchange(applied, factor)));
    });
}

Tween Tween::PunchRotation(GameObject& target, Vec3 degrees, float seconds) {
    return Wobble(target, seconds, [&target, degrees, applied = kNoRotation](float t) mutable {
        const Quat turn = Euler(degrees * Punch(t));
        // `exchange` stores the new turn and hands back the previous one. Its inverse must stand
        // directly after the current rotation, since the order of rotations matters.
        const Quat undo = glm::inverse(std::exchange(applied, turn));
        // Normalized because rounding would otherwise build up over many products.
        target.SetLocalRotation(glm::normalize(target.LocalRotation() * undo * turn));
    });
}

Tween Tween::Shake(GameObject& target, Vec3 strength, float seconds) {
    return Wobble(target, seconds, [&target, strength, seconds, applied = Vec3{0}](float t) mutable {
        // Waves that never line up look random, and leave the game's random numbers alone.
        const Vec3 phase = Vec3{1, 1.37f, 0.79f} * (t * seconds * kShakeRadiansPerSecond);
        // Zero at both ends: the sines start at 0, and the strength fades to 0 at t = 1.
        const Vec3 offset = strength * glm::sin(phase) * (1 - t);
        // Takes back the last offset before adding the new one, so the object ends where other
        // movement has put it.
        target.SetLocalPosition(target.LocalPosition() - std::exchange(applied, offset) + offset);
    });
}

}  // namespace brawn
