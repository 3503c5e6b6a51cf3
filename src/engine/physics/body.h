#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace brawn {

/// One Bullet body, in its world for as long as it lives: either a simulated `Rigidbody` with its solid
/// colliders, or a single collider that follows its object.
class Body {
public:
    Body(btDynamicsWorld& world, GameObject& object, Rigidbody* rigidbody, std::vector<Collider*> colliders);
    ~Body();

    static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

    GameObject& Owner() const { return object_; }
    /// The one that its contacts name. A body without any has no contacts.
    Collider& FirstCollider() const { return *colliders_.front(); }
    /// Rises with the order of creation.
    int Serial() const { return body_->getBroadphaseHandle()->getUid(); }

    /// Hands over whatever the game has changed since the last step.
    void BeforeStep(float seconds);
    void AfterStep();

private:
    void BuildShape();
    void FollowObject();

    btDynamicsWorld& world_;
    GameObject& object_;
    Rigidbody* rigidbody_;
    std::vector<Collider*> colliders_;

    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btRigidBody> body_;
    Vec3 scale_{0};
    /// From the object to the centre of mass, in the object's axes and the world's units.
    Vec3 offset_{0};
    std::uint32_t seenVersion_ = 0;
};

}  // namespace brawn
