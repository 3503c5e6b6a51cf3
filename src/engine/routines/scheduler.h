#pragma once

// The machinery behind `Component::StartCoroutine` and `Component::Invoke`. Game code uses those.

#include <array>
#include <bit>
#include <functional>

#include "engine/routines/routine.h"

namespace brawn {

class Component;

namespace Scheduler {

/// The bytes of a member pointer: the "name" by which a delayed call is cancelled. Zero for a lambda.
using CallName = std::array<std::uintptr_t, 2>;

template <class T>
CallName NameOf(void (T::*method)()) {
    return std::bit_cast<CallName>(method);
}

RoutineHandle Start(Component& owner, Routine routine);
/// A negative `period` calls once.
RoutineHandle Call(Component& owner, CallName name, std::function<void()> call, float delay, float period);

void StopRoutines(const Component& owner);
/// Without a name, all of the owner's.
void CancelCalls(const Component& owner, const CallName* name = nullptr);
bool IsCallPending(const Component& owner, CallName name);

/// Runs whatever has come due, in the order in which it was started.
void Run();

}  // namespace Scheduler
}  // namespace brawn
