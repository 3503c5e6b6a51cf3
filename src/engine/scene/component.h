#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routines/scheduler.h"
#include "engine/scene/ref.h"

namespace brawn {

class Collider;
class GameObject;

/// A call from a clip or a timeline.
struct AnimationEvent {
    std::string_view name;
    float value = 0;
};

/// One behaviour of a scene object. Make one with `GameObject::Add`. A constructor only takes values: the
/// component has no owner yet, and its life begins with `Awake`.
class Component : public Object {
public:
    GameObject& Owner() const { return *owner_; }
    const std::string& ClassName() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs `routine` at once, up to its first wait. It stops when the object is deactivated or the component
    /// destroyed, but not when the component is disabled. On an inactive object nothing starts.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Calls after `seconds` of scaled time, even if the object is inactive by then; never once destroyed.
    RoutineHandle Invoke(std::function<void()> call, float seconds);
    template <class T>
    RoutineHandle Invoke(void (T::*method)(), float seconds) {
        return InvokeRepeating(method, seconds, -1);
    }
    template <class T>
    RoutineHandle InvokeRepeating(void (T::*method)(), float first, float period) {
        const auto call = [self = static_cast<T*>(this), method] { (self->*method)(); };
        return Scheduler::Call(*this, Scheduler::NameOf(method), call, first, period);
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return Scheduler::IsCallPending(*this, Scheduler::NameOf(method));
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        const Scheduler::CallName name = Scheduler::NameOf(method);
        Scheduler::CancelCalls(*this, &name);
    }
    void CancelInvoke() { Scheduler::CancelCalls(*this); }

    /// Once, when the object is first active, enabled or not. Everything that becomes active together is
    /// woken before any of it is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, early in the first tick that finds it enabled, and before any of the three updates.
    virtual void Start() {}
    /// Before each physics step; not at time scale 0.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After routines, tweens and animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran. References to everything destroyed along with it still hold.
    virtual void OnDestroy() {}

    /// From the colliders of the same object. Sent even when disabled.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    /// From an animator on the same object, or a timeline that has it as receiver. Sent even when disabled.
    virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}

    /// The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    /// Which of the three updates this class overrides; it is only listed for those.
    std::uint8_t updates_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
};

/// Removes the component at the end of the tick. Harmless twice, and for null.
void Destroy(Ref<Component> component);
void DestroyImmediate(Ref<Component> component);

}  // namespace brawn
