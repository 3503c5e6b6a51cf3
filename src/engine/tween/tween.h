#pragma once

#include <functional>
#include <memory>

#include "engine/core/ease.h"
#include "engine/scene/ref.h"

namespace brawn {

class GameObject;
struct TweenState;

/// A handle to a change that runs by itself, a step each tick, after the routines:
///
///     Tween::Scale(panel, 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
///     Tween::Sequence(*this).Append(Tween::Move(camera, spot, 1)).Join(Tween::Rotate(camera, view, 0.9f))
///         .OnComplete([this] { Begin(); });
///
/// It ends silently when its owner or its target is destroyed, but goes on while they are inactive. The
/// handle may be dropped or copied, and every call on one whose tween has ended does nothing.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    /// Hands `apply` the value on every step; the last one is exactly `to`.
    static Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

    // These start from wherever the target is at their first step. The target is also their owner.

    static Tween Move(GameObject& target, Vec3 to, float seconds);
    static Tween LocalMove(GameObject& target, Vec3 to, float seconds);
    /// Along one axis (0 is x), leaving the other two free.
    static Tween MoveAxis(GameObject& target, int axis, float to, float seconds);
    static Tween LocalMoveAxis(GameObject& target, int axis, float to, float seconds);
    /// The short way round.
    static Tween Rotate(GameObject& target, Quat to, float seconds);
    static Tween LocalRotate(GameObject& target, Quat to, float seconds);
    static Tween Scale(GameObject& target, Vec3 to, float seconds);
    static Tween Scale(GameObject& target, float to, float seconds) {
        return Scale(target, Vec3{to}, seconds);
    }

    // These wobble and settle. They add to the target, so overlapping ones still end where it began, and one
    // that is killed takes its share back.

    /// Swells by about `amount` (0.2 is a fifth).
    static Tween PunchScale(GameObject& target, float amount, float seconds);
    static Tween PunchRotation(GameObject& target, Vec3 degrees, float seconds);
    /// Jitters the local position by up to `strength` along each axis.
    static Tween Shake(GameObject& target, Vec3 strength, float seconds);

    /// An empty sequence. It takes over the tweens it is given, which must be fully set up and not endless.
    /// A step whose target is destroyed is skipped, and the rest go on.
    static Tween Sequence(Object& owner);
    /// Starts when everything before it has ended.
    Tween Append(Tween step) const;
    /// Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> call) const;

    /// `Ease::OutQuad` unless set; a value tween is linear. A sequence has none.
    Tween SetEase(Ease ease) const;
    /// Before the first pass only.
    Tween SetDelay(float seconds) const;
    /// The number of passes, or `kForever`. Yoyo plays every second one backward; a sequence always restarts.
    Tween SetLoops(int passes, Loop loop = Loop::Restart) const;
    /// Ignores the time scale, for whatever must move while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Also ends with `owner`: for a callback that uses somebody other than the target.
    Tween SetOwner(Object& owner) const;
    Tween OnUpdate(std::function<void()> call) const;
    /// After the last step; never for a tween that was killed.
    Tween OnComplete(std::function<void()> call) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;
    /// Kills every tween that has `object` as its owner or its target.
    static void KillAll(const Object& object);
    static void KillAll();

    /// For the engine: one step of every tween. One made during a step waits for the next tick.
    static void StepAll();

private:
    static Tween Start(Object& target, float seconds, Ease ease, std::function<void(float)> apply);
    static Tween Wobble(GameObject& target, float seconds, std::function<void(float)> apply);
    template <class T>
    Tween Set(T TweenState::*field, T value) const;
    Tween Insert(const Tween& step, bool join) const;

    std::weak_ptr<TweenState> state_;
};

}  // namespace brawn
