/*
 * Passes a component's enabling, routines, delayed calls and destruction on to World and
 * Scheduler, testing first whether a routine may start and whether a reference still holds.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace brawn {

const std::string& Component::ClassName() const {
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    World::SyncEnabled(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!IsAlive() || !owner_->IsActiveInHierarchy()) return {};
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    Scheduler::StopRoutines(*this);
}

RoutineHandle Component::Invoke(std::function<void()> call, float seconds) {
    // Every call made here shares the all-zero name, so cancelling by method misses it; the handle
    // or CancelInvoke without arguments ends it.
    return Scheduler::Call(*this, {}, std::move(call), seconds, -1);
}

void Destroy(Ref<Component> component) {
    if (component) World::DestroyLater(*component, 0);
}

void DestroyImmediate(Ref<Component> component) {
    if (component) World::DestroyNow(*component);
}

}  // namespace brawn
