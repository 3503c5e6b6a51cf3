/*
 * Owns every object tree and drives its callbacks from activation to destruction. Changes of
 * activation go through `SyncActive`, which updates the flags of a whole subtree first and only
 * then calls `Awake`, `OnEnable` or `OnDisable`. Newly enabled components wait in a list for
 * `RunStarts`, which also enters them in the lists that `RunUpdates` walks. Destroyed objects move
 * to a graveyard, and `CollectDestroyed` frees them later. Callbacks may change nearly anything,
 * so lists are kept as `Ref`s that are tested again before each use.
 */
#include "engine/scene/world.h"

#include <array>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace brawn {
namespace {

struct Doomed {
    Ref<Object> object;
    double due;
};

// Only `roots` and `graveyard` own anything; a `Ref` here tests false once its object has been
// destroyed.
struct State {
    std::vector<std::unique_ptr<GameObject>> roots;
    Ref<GameObject> keptRoot;
    Ref<GameObject> activeRoot;

    std::vector<Ref<Component>> awaitingStart;
    // By phase, in order of first start.
    std::array<std::vector<Ref<Component>>, 3> updating;

    std::vector<Doomed> doomed;
    // Destroyed, but perhaps still in the middle of one of their own methods.
    std::vector<std::unique_ptr<Object>> graveyard;
};
State& state = PerRun<State>();

template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& from, const T& item) {
    // The item must be in the list: the result of the search is used without a check.
    const auto found = std::ranges::find(from, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    from.erase(found);
    return taken;
}

}  // namespace

GameObject& World::CreateRoot(std::string name) {
    GameObject& root = *state.roots.emplace_back(new GameObject);
    root.name = std::move(name);
    root.activeInHierarchy_ = true;
    return root;
}

const std::vector<std::unique_ptr<GameObject>>& World::Roots() {
    return state.roots;
}

GameObject& World::KeptRoot() {
    if (!state.keptRoot) state.keptRoot = CreateRoot("");
    return *state.keptRoot;
}

GameObject& World::ActiveRoot() {
    return state.activeRoot ? *state.activeRoot : KeptRoot();
}

void World::SetActiveRoot(GameObject& root) {
    state.activeRoot = root;
}

GameObject& World::Create(std::string name, GameObject& parent) {
    GameObject& object = *parent.children_.emplace_back(new GameObject);
    object.name = std::move(name);
    object.parent_ = &parent;
    object.layer = parent.layer;
    object.activeInHierarchy_ = parent.activeInHierarchy_;
    return object;
}

void World::Build(GameObject& object, const Builder& build) {
    // While `building_` is set, `Propagate` counts the object as inactive, and children created in
    // it inherit that. So no callback runs until the whole tree is wired, and the `SyncActive`
    // below then wakes it in one go.
    object.building_ = true;
    object.activeInHierarchy_ = false;
    build(object);
    object.building_ = false;
    SyncActive(object);
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    return Take(object.parent_ ? object.parent_->children_ : state.roots, object);
}

void World::Move(GameObject& object, GameObject& parent) {
    // Must come before `parent_` changes, since `Detach` uses it to find the list that owns the
    // object. The local pointer keeps the object alive between the two lists.
    std::unique_ptr<GameObject> owned = Detach(object);
    parent.children_.push_back(std::move(owned));
    object.parent_ = &parent;
    object.InvalidateTransform();
    SyncActive(object);
}

void World::Propagate(GameObject& object, std::vector<Ref<Component>>& affected) {
    const bool active = object.active_ && !object.building_ && !object.dying_ &&
                        (!object.parent_ || object.parent_->activeInHierarchy_);
    // If this object's state stays the same, nothing below it can change either, so the walk ends
    // here.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        if (!active) Scheduler::StopRoutines(*component);
        affected.emplace_back(*component);
    }
    for (const auto& child : object.children_) Propagate(*child, affected);
}

void World::SyncActive(GameObject& object) {
    // Any of these callbacks may deactivate or destroy the rest, so each step looks again.
    std::vector<Ref<Component>> affected;
    Propagate(object, affected);
    // Two passes, so every `Awake` in the subtree comes before the first `OnEnable`, and an
    // `OnEnable` may rely on its awakened neighbours.
    for (const Ref<Component>& component : affected) {
        if (component) Wake(*component);
    }
    for (const Ref<Component>& component : affected) {
        if (component) SyncEnabled(*component);
    }
}

void World::Wake(Component& component) {
    if (component.awake_ || component.dying_ || !component.owner_->activeInHierarchy_) return;
    // Set before the call, so that a nested sync from within `Awake` does not wake it twice.
    component.awake_ = true;
    component.Awake();
}

void World::SyncEnabled(Component& component) {
    const bool run =
        component.awake_ && component.enabled_ && !component.dying_ && component.owner_->activeInHierarchy_;
    // `running_` remembers which callback was sent last, so `OnEnable` and `OnDisable` strictly
    // alternate. It is updated before the callback for the sake of nested calls.
    if (run == component.running_) return;
    component.running_ = run;
    if (!run) return component.OnDisable();
    // A component switched off and on again before its start is queued twice; `RunStarts` skips
    // the second entry by `started_`.
    if (!component.started_) state.awaitingStart.emplace_back(component);
    component.OnEnable();
}

void World::DestroyLater(Object& object, float seconds) {
    // A hundredth of a tick early, so that rounding cannot delay it by a whole tick: with a delay
    // of one tick it is due 0.99 ticks from now.
    state.doomed.push_back({object, Time::Now() + seconds - Time::kTick / 100});
}

void World::Finish(Component& component) {
    if (component.dying_) return;
    component.dying_ = true;
    // With `dying_` set this can only switch the component off, so `OnDisable` comes before
    // `OnDestroy`. A component that never woke gets neither.
    SyncEnabled(component);
    if (component.awake_) component.OnDestroy();
}

void World::DestroyNow(Component& component) {
    if (component.dying_) return;
    Finish(component);
    component.Retire();
    state.graveyard.push_back(Take(component.owner_->components_, component));
}

void World::DestroyNow(GameObject& object) {
    if (object.dying_) return;
    std::vector<Ref<Component>> components;
    // The whole tree is marked first, so a callback that tries to destroy one of these objects
    // again returns at once. The components are gathered as `Ref`s because a callback may still
    // destroy one of them singly.
    object.Visit([&](GameObject& part) {
        part.dying_ = true;
        for (const auto& component : part.components_) components.emplace_back(*component);
    });
    SyncActive(object);
    for (const Ref<Component>& component : components) {
        if (component) Finish(*component);
    }
    // Retired only after the last `OnDestroy`, so those callbacks can still reach the rest of the
    // tree.
    object.Visit([](GameObject& part) {
        part.Retire();
        part.driver_ = nullptr;
        for (const auto& component : part.components_) component->Retire();
    });
    state.graveyard.push_back(Detach(object));
}

void World::RunStarts() {
    // What a Start creates is started in this same pass.
    for (std::size_t i = 0; i < state.awaitingStart.size(); ++i) {
        // A copy, because a `Start` that enables new components may make the vector reallocate.
        const Ref<Component> component = state.awaitingStart[i];
        // One that is switched off by now is dropped; enabling it queues it again, as it has not
        // started.
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        for (std::size_t phase = 0; phase < state.updating.size(); ++phase) {
            // Bit 0 stands for `FixedUpdate`, bit 1 for `Update` and bit 2 for `LateUpdate`, so 5
            // enters the first and the last. `Phase` and `kUpdates` must keep this order.
            if (component->updates_ >> phase & 1) state.updating[phase].push_back(component);
        }
        component->Start();
    }
    state.awaitingStart.clear();
}

void World::RunUpdates(Phase phase) {
    constexpr void (Component::*kUpdates[])() = {&Component::FixedUpdate, &Component::Update,
                                                 &Component::LateUpdate};
    const auto update = kUpdates[static_cast<int>(phase)];
    auto& components = state.updating[static_cast<int>(phase)];
    // Disabled components stay in the list and so keep their place in the order. Updates may
    // create and destroy freely during the loop, because only `RunStarts` adds to this list.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& entry : components) {
        if (Component* component = entry.Get(); component && component->running_) (component->*update)();
    }
}

void World::CollectDestroyed() {
    // What an OnDestroy dooms goes in this same pass.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        // Copied for the same reason as in `RunStarts`: an `OnDestroy` may add to the list.
        const Doomed doomed = state.doomed[i];
        if (!doomed.object || doomed.due > Time::Now()) continue;
        if (auto* object = dynamic_cast<GameObject*>(doomed.object.Get())) {
            DestroyNow(*object);
        } else {
            // Relies on whatever is doomed being either a `GameObject` or a `Component`.
            DestroyNow(static_cast<Component&>(*doomed.object));
        }
    }
    // Entries that are not due yet still have their object and remain.
    std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.object; });
    // The memory goes here, so this must not run from within a method of a destroyed object.
    state.graveyard.clear();
}

void World::DestroyEverything() {
    // The kept root goes last, because the scenes' objects say goodbye to the services that live there.
    while (!state.roots.empty()) {
        // Searched afresh each round, because destroying one root changes the list and its
        // callbacks may add to it.
        const auto scene = std::ranges::find_if(
            state.roots, [](const auto& root) { return root.get() != state.keptRoot.Get(); });
        DestroyNow(scene != state.roots.end() ? **scene : *state.roots.front());
    }
    CollectDestroyed();
}

}  // namespace brawn
