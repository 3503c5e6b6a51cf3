/*
 * Implements the tree of scene objects: their components, their hierarchy and their transforms.
 * Changes of activation and parentage, creation and destruction are handed to World. Local
 * transforms are written through SetLocal, which marks the object and everything below it stale;
 * WorldMatrix recomputes on the next read, parents before children. Local lets a pose driver write
 * first, so readers go through it.
 */
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace brawn {
namespace {

// A parent scaled to nothing has no inverse; whatever is put under it collapses onto it.
Vec3 DividedByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

GameObject::~GameObject() = default;

GameObject& GameObject::SetActive(bool active) {
    if (active_ != active) {
        active_ = active;
        World::SyncActive(*this);
    }
    return *this;
}

Component& GameObject::Attach(Component* component, std::uint8_t updates) {
    components_.emplace_back(component);
    // Set before Wake, since Awake may already ask for its Owner.
    component->owner_ = this;
    component->updates_ = updates;
    World::Wake(*component);
    World::SyncEnabled(*component);
    return *component;
}

void GameObject::SendMessage(const std::function<void(Component&)>& send) {
    // Refs are collected first because a receiver may add components, which can reallocate
    // components_, or destroy some, whose Ref then tests false. Components added during the
    // sending don't receive it.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(components_.size());
    for (const auto& component : components_) receivers.emplace_back(*component);
    for (const Ref<Component>& receiver : receivers) {
        if (receiver && receiver->awake_) send(*receiver);
    }
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Log::Fatal(fmt::format("\"{}\" has no child {}", name, index));
    return *children_[index];
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

GameObject* GameObject::Find(std::string_view descendant) const {
    for (const auto& child : children_) {
        // A child is tested before its descendants, but those come before the next sibling: with
        // children A and X, where A also holds an X, the one inside A is found.
        if (child->name == descendant) return child.get();
        if (GameObject* found = child->Find(descendant)) return found;
    }
    return nullptr;
}

GameObject& GameObject::Require(std::string_view descendant) const {
    GameObject* found = Find(descendant);
    if (!found) Log::Fatal(fmt::format("\"{}\" holds no \"{}\"", name, descendant));
    return *found;
}

void GameObject::Visit(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    for (const auto& child : children_) child->Visit(visit);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

GameObject& GameObject::AddChild(std::string childName, Vec3 localPosition) {
    return World::Create(std::move(childName), *this).SetLocalPosition(localPosition);
}

GameObject& GameObject::AddChild(const Template& from, Vec3 localPosition) {
    // The offset is added to the position the template chose: a template that places itself at (0,
    // 1, 0), given (2, 0, 0), ends at (2, 1, 0).
    return Instantiate(from, this, [&](GameObject& child) {
        child.SetLocalPosition(child.LocalPosition() + localPosition);
    });
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (!IsAlive()) return;
    if (!parent) {
        // Climbs to the hidden root of this object's scene, the one node without a parent.
        for (parent = this; parent->parent_;) parent = parent->parent_;
    }
    // IsChildOf is also true for the object itself, so parenting to itself ends here too. A cycle
    // would make the recursive walks endless.
    if (parent->IsChildOf(*this)) Log::Fatal(fmt::format("\"{}\" cannot be its own ancestor", name));
    // Must come before Move: the world position, rotation and scale are still read through the old
    // parent and re-expressed relative to the new one.
    if (keepWorld) {
        SetLocal({parent->InverseTransformPoint(Position()), glm::inverse(parent->Rotation()) * Rotation(),
                  DividedByScale(WorldScale(), parent->WorldScale())});
    }
    World::Move(*this, *parent);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // Moves one element and keeps the order of the rest. In [a, b, c, d], moving a to 2 gives [b,
    // c, a, d]; moving d to 1 takes the other branch and gives [a, d, b, c].
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

const Transform& GameObject::Local() const {
    if (driver_) driver_->ResolvePose();
    return local_;
}

GameObject& GameObject::SetLocal(const Transform& local) {
    // A pose still waiting to be written is older than this one and must not land on top of it.
    if (driver_) driver_->ResolvePose();
    local_ = local;
    InvalidateTransform();
    return *this;
}

GameObject& GameObject::SetLocalPosition(Vec3 position) {
    // Braced values are evaluated left to right, so Local() has resolved the pose before
    // local_.scale is read directly. The two setters below rely on the same order.
    return SetLocal({position, Local().rotation, local_.scale});
}

GameObject& GameObject::SetLocalRotation(Quat rotation) {
    return SetLocal({Local().position, rotation, local_.scale});
}

GameObject& GameObject::SetLocalScale(Vec3 scale) {
    return SetLocal({Local().position, local_.rotation, scale});
}

const Mat4& GameObject::WorldMatrix() const {
    if (worldIsStale_) {
        // The local first: resolving a pose invalidates parents, which must end up fresh before their child.
        const Mat4 local = Local().Matrix();
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldIsStale_ = false;
        // Counts recomputations, not changes: ten moves without a read in between raise it by one.
        ++version_;
    }
    return world_;
}

Quat GameObject::Rotation() const {
    // Multiplied down the chain rather than taken from the world matrix, which has scale mixed in.
    return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation();
}

Vec3 GameObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * LocalScale() : LocalScale();
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Recurses to the root first, then undoes translation, rotation and scale at each level on the
    // way down. Unrotated at position 1 with scale 2, a point at 5 becomes (5 - 1) / 2 = 2. No
    // matrix is inverted, so a zero scale yields 0.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DividedByScale(glm::inverse(LocalRotation()) * (inParent - LocalPosition()), LocalScale());
}

GameObject& GameObject::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

GameObject& GameObject::SetRotation(Quat rotation) {
    return SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

std::uint32_t GameObject::TransformVersion() const {
    // Refreshes first, so that a pending invalidation shows up in the number.
    WorldMatrix();
    return version_;
}

void GameObject::InvalidateTransform() {
    // Below a stale object everything is stale already.
    if (worldIsStale_) return;
    // The early return above depends on WorldMatrix refreshing all parents before it clears this
    // flag, so a fresh object never sits below a stale one.
    worldIsStale_ = true;
    for (const auto& child : children_) child->InvalidateTransform();
}

GameObject& CreateObject(std::string name) {
    return World::Create(std::move(name), World::ActiveRoot());
}

GameObject& Instantiate(const Template& from, GameObject* parent, const Builder& configure) {
    if (!from) Log::Fatal(fmt::format("the template \"{}\" is empty", from.name));
    GameObject& object = World::Create(from.name, parent ? *parent : World::ActiveRoot());
    World::Build(object, [&](GameObject& inert) {
        from.build(inert);
        // Runs after the template's own builder, so it can find and change what that made. The
        // default is empty, hence the test.
        if (configure) configure(inert);
    });
    return object;
}

void Destroy(Ref<GameObject> object, float seconds) {
    if (object) World::DestroyLater(*object, seconds);
}

void DestroyImmediate(Ref<GameObject> object) {
    if (object) World::DestroyNow(*object);
}

void DestroyOwner(Ref<Component> component) {
    if (component) Destroy(component->Owner());
}

}  // namespace brawn
