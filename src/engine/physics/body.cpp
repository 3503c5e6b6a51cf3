/*
 * Ties one game object to one Bullet rigid body. BeforeStep hands the Rigidbody's settings and
 * velocity to Bullet, and once the world has stepped AfterStep copies velocity and place back;
 * without a Rigidbody the body is static and only follows its object. FollowObject carries outside
 * changes of place or scale into Bullet, noticed through the transform's version. The body's
 * origin is the centre of the first collider, so `offset_` is added on the way in and taken off on
 * the way out.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::unique_ptr<btCollisionShape> ShapeOf(const Collider& collider) {
    if (const auto* prism = dynamic_cast<const PrismCollider*>(&collider)) {
        const Vec3 scale = glm::abs(collider.Owner().WorldScale());
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec2 corner : prism->outline) {
            for (const float side : {-0.5f, 0.5f})
                hull->addPoint(ToBullet(Vec3{corner.x, side * prism->height, corner.y} * scale), false);
        }
        hull->recalcLocalAabb();
        return hull;
    }
    const auto [halfSize, radius] = collider.WorldExtents();
    if (radius == 0) return std::make_unique<btBoxShape>(ToBullet(halfSize));
    if (halfSize.y == 0) return std::make_unique<btSphereShape>(radius);
    // Bullet's height leaves out the round caps: half height 0.5 and radius 0.3 give height 1, and
    // 1.6 from end to end.
    return std::make_unique<btCapsuleShape>(radius, 2 * halfSize.y);
}

// 1 for each free axis and 0 for each frozen one; `x` is the flag of the first.
Vec3 FreeAxes(int constraints, int x) {
    // Needs the flags for x, y and z on consecutive bits; with just the second set the result is
    // 1, 0, 1.
    return {!(constraints & x), !(constraints & x << 1), !(constraints & x << 2)};
}

}  // namespace

Body::Body(btDynamicsWorld& world, GameObject& object, Rigidbody* rigidbody, std::vector<Collider*> colliders)
    : world_(world), object_(object), rigidbody_(rigidbody), colliders_(std::move(colliders)) {
    FollowObject();
}

Body::~Body() {
    world_.removeRigidBody(body_.get());
}

void Body::BuildShape() {
    // The world holds a plain pointer to the body, and the body one to its shape, so the body
    // leaves the world before the shapes are freed.
    if (body_) world_.removeRigidBody(body_.get());
    shapes_.clear();
    offset_ = colliders_.empty() ? Vec3{0} : FirstCollider().center * scale_;
    for (const Collider* collider : colliders_) shapes_.push_back(ShapeOf(*collider));
    if (colliders_.empty()) {
        // Gives a body without colliders a shape to take its inertia from; FollowObject adds it
        // with no collision group or mask, so it touches nothing.
        shapes_.push_back(std::make_unique<btSphereShape>(1));
    } else if (colliders_.size() > 1) {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            const Vec3 place = colliders_[i]->center * scale_ - offset_;
            compound->addChildShape(btTransform{btQuaternion::getIdentity(), ToBullet(place)},
                                    shapes_[i].get());
        }
        // The body takes the last shape, so the compound goes in after its children, which it
        // points to but does not own.
        shapes_.push_back(std::move(compound));
    }

    // Mass 0 makes a body static in Bullet. The 1 only marks it as dynamic until BeforeStep sets
    // the real mass.
    body_ = std::make_unique<btRigidBody>(rigidbody_ ? 1.0f : 0.0f, nullptr, shapes_.back().get());
    body_->setUserPointer(this);
    body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (rigidbody_) {
        // A sleeping body would miss a trigger that appears round it.
        body_->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet multiplies the two sides' values, so these leave the moving body's as they are.
        body_->setFriction(1);
        body_->setRestitution(1);
    }
    if (colliders_.empty()) return;
    // The first collider decides for the whole body: as a trigger it still has contacts but is not
    // pushed by them.
    if (FirstCollider().isTrigger) {
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    const auto [halfSize, radius] = FirstCollider().WorldExtents();
    // Moving farther than this in one step turns on Bullet's swept test. A box with half sizes
    // 0.5, 1 and 0.2 gets 0.2, and a swept sphere of radius 0.1.
    const float thinnest = radius + std::min({halfSize.x, halfSize.y, halfSize.z});
    body_->setCcdMotionThreshold(thinnest);
    body_->setCcdSweptSphereRadius(thinnest / 2);
}

void Body::FollowObject() {
    const Vec3 scale = object_.WorldScale();
    // Scale is built into the shapes, so a change of it means a new body, which is out of the
    // world until it is added below.
    if (!body_ || glm::distance(scale, scale_) > 1e-3f) {
        scale_ = scale;
        BuildShape();
    }
    const Quat turn = glm::normalize(object_.Rotation());
    body_->setCenterOfMassTransform(btTransform{btQuaternion{turn.x, turn.y, turn.z, turn.w},
                                                ToBullet(object_.Position() + turn * offset_)});
    seenVersion_ = object_.TransformVersion();

    if (body_->isInWorld()) {
        world_.updateSingleAabb(body_.get());
    } else if (colliders_.empty()) {
        world_.addRigidBody(body_.get(), 0, 0);
    } else {
        world_.addRigidBody(body_.get());
    }
}

void Body::BeforeStep(float seconds) {
    if (object_.TransformVersion() != seenVersion_) FollowObject();
    if (!rigidbody_) return;

    const Rigidbody& settings = *rigidbody_;
    const Vec3 slides = FreeAxes(settings.constraints, Rigidbody::FreezePositionX);
    const Vec3 turns = FreeAxes(settings.constraints, Rigidbody::FreezeRotationX);
    // Bullet's own damping is too weak for a body that is given its whole speed anew in every tick.
    const float kept = 1 / (1 + settings.horizontalDrag * seconds);
    // Drag 5 over 0.02 seconds keeps 1 / 1.1, about 0.91, of x and z; the vertical speed is
    // spared.
    Vec3 velocity = settings.velocity * Vec3{kept, 1, kept};
    if (settings.useGravity) velocity.y -= Physics::kGravity * settings.gravityScale * seconds;

    btVector3 inertia;
    body_->getCollisionShape()->calculateLocalInertia(settings.mass, inertia);
    body_->setMassProps(settings.mass, inertia);
    body_->setLinearFactor(ToBullet(slides));
    body_->setAngularFactor(ToBullet(turns));
    body_->updateInertiaTensor();
    body_->setFriction(settings.friction);
    body_->setRestitution(settings.bounciness);
    // The factors only limit what Bullet adds; speed already present along a frozen axis has to be
    // removed here.
    body_->setLinearVelocity(ToBullet(velocity * slides));
    body_->setAngularVelocity(ToBullet(settings.angularVelocity * turns));
}

void Body::AfterStep() {
    if (!rigidbody_) return;
    rigidbody_->velocity = FromBullet(body_->getLinearVelocity());
    rigidbody_->angularVelocity = FromBullet(body_->getAngularVelocity());

    const btQuaternion q = body_->getOrientation();
    const Quat turn{q.w(), q.x(), q.y(), q.z()};
    if ((rigidbody_->constraints & Rigidbody::FreezeRotation) != Rigidbody::FreezeRotation) {
        object_.SetRotation(turn);
    }
    object_.SetPosition(FromBullet(body_->getCenterOfMassPosition()) - turn * offset_);
    // Read after the writes above, or the next BeforeStep would take them for an outside move.
    seenVersion_ = object_.TransformVersion();
}

}  // namespace brawn
