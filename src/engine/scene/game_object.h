#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

/// Something that writes local transforms only when they are read, so that a pose nobody looks at costs
/// nothing. It calls `GameObject::InvalidateTransform` whenever what it would write has changed.
class PoseDriver {
public:
    /// Brings the local transforms up to date. Called very often, and from inside itself: return early.
    virtual void ResolvePose() = 0;

protected:
    ~PoseDriver() = default;
};

/// A node of the scene: a name, a place, children and components. A parent owns its children.
class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag;
    /// 0 to 31. Cameras and physics choose by it; the game gives the numbers their meaning.
    int layer = 0;

    // Activation

    bool IsActive() const { return active_; }
    /// Active, under active parents, and no longer being built.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    GameObject& SetActive(bool active);

    // Components

    /// On a live object the new component is woken and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...), UpdatesOf<T>()));
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// Here or anywhere below, depth first, inactive objects included.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetInChildren<T>();
        return match;
    }
    /// Here or anywhere above.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Calls every woken component, enabled or not. The calls may add and destroy freely.
    void SendMessage(const std::function<void(Component&)>& send);

    // Hierarchy

    /// Null at the top of a scene.
    GameObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Fatal when there is none.
    GameObject& Child(int index) const;
    /// A copy, so the loop may move and destroy them.
    std::vector<GameObject*> Children() const;
    /// The first object of that name anywhere below, depth first, inactive ones included; or null.
    GameObject* Find(std::string_view descendant) const;
    /// As `Find`, for one that the template is known to have; fatal when there is none.
    GameObject& Require(std::string_view descendant) const;
    /// Visits this and everything below, depth first. The visitor must not change the hierarchy.
    void Visit(const std::function<void(GameObject&)>& visit);
    /// True for the object itself, too.
    bool IsChildOf(const GameObject& ancestor) const;

    GameObject& AddChild(std::string childName, Vec3 localPosition = Vec3{0});
    /// `Instantiate` under this object.
    GameObject& AddChild(const Template& from, Vec3 localPosition = Vec3{0});
    /// Null moves it to the top of its scene. Without `keepWorld` the local transform is kept instead.
    void SetParent(GameObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    /// Clamped. Later siblings draw over earlier ones in the interface.
    void SetSiblingIndex(int index);

    // Place

    const Transform& Local() const;
    Vec3 LocalPosition() const { return Local().position; }
    Quat LocalRotation() const { return Local().rotation; }
    Vec3 LocalScale() const { return Local().scale; }
    GameObject& SetLocal(const Transform& local);
    GameObject& SetLocalPosition(Vec3 position);
    GameObject& SetLocalRotation(Quat rotation);
    GameObject& SetLocalScale(Vec3 scale);
    GameObject& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a rotated child sits in an uneven parent.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    GameObject& SetPosition(Vec3 position);
    GameObject& SetRotation(Quat rotation);
    GameObject& LookAt(Vec3 point) { return SetRotation(LookRotation(point - Position())); }

    /// Differs from an earlier reading if the world transform may have changed since.
    std::uint32_t TransformVersion() const;
    /// Null to let go. The driver must let go before it is destroyed.
    void SetPoseDriver(PoseDriver* driver) { driver_ = driver; }
    /// Drops the cached world transforms of this object and all below it.
    void InvalidateTransform();

private:
    friend class World;

    GameObject() = default;
    Component& Attach(Component* component, std::uint8_t updates);

    // A class that does not override an update still names Component's own, which the type of the member
    // pointer gives away. A private override cannot be named at all, which gives the right answer too.
    template <class T>
    static constexpr std::uint8_t UpdatesOf() {
        using Inherited = void (Component::*)();
        constexpr bool noFixed = requires {
            requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::Update), Inherited>;
        };
        constexpr bool noLate = requires {
            requires std::same_as<decltype(&T::LateUpdate), Inherited>;
        };
        return (noFixed ? 0 : 1) | (noFrame ? 0 : 2) | (noLate ? 0 : 4);
    }

    /// The objects at the top of a scene are children of a hidden root, the only object without a parent.
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Transform local_;
    PoseDriver* driver_ = nullptr;
    mutable Mat4 world_{1};
    mutable std::uint32_t version_ = 0;
    mutable bool worldIsStale_ = true;

    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    bool dying_ = false;
};

/// An empty, live object at the top of the active scene.
GameObject& CreateObject(std::string name);

/// Builds the template under `parent` (null: the top of the active scene) and lets `configure` adjust it.
/// Only then is it woken and enabled, before this returns; under an inactive parent, when that is activated.
GameObject& Instantiate(const Template& from, GameObject* parent = nullptr, const Builder& configure = {});

/// Removes the object and all below it at the end of the tick, or of the first tick after `seconds` of scaled
/// time. Harmless twice, and for null.
void Destroy(Ref<GameObject> object, float seconds = 0);
void DestroyImmediate(Ref<GameObject> object);

/// Destroys the object that carries `component`, if that is still there.
void DestroyOwner(Ref<Component> component);

}  // namespace brawn
