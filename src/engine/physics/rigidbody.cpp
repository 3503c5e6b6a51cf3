/*
 * Applies pushes straight to the velocity, and registers the body with the physics while it is
 * enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace brawn {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    switch (mode) {
        // Force 10 on mass 2 over a delta of 0.02 adds 0.1; mass must not be zero.
        case ForceMode::Force: velocity += force * (Time::DeltaTime() / mass); break;
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::OnEnable() {
    Physics::Add(*this);
}

void Rigidbody::OnDisable() {
    Physics::Remove(*this);
}

}  // namespace brawn
