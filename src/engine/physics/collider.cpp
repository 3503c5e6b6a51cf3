#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace brawn {

Vec3 Collider::WorldCenter() const {
    return Owner().TransformPoint(center);
}

Bounds Collider::WorldBounds() const {
    const auto [halfSize, radius] = WorldExtents();
    const Bounds core =
        Bounds{-halfSize, halfSize}.Transformed(Transform{WorldCenter(), Owner().Rotation()}.Matrix());
    return {core.min - radius, core.max + radius};
}

float Collider::Distance(Vec3 point) const {
    const auto [halfSize, radius] = WorldExtents();
    const Vec3 beyond = glm::abs(glm::inverse(Owner().Rotation()) * (point - WorldCenter())) - halfSize;
    const float depth = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
    return glm::length(glm::max(beyond, 0.0f)) + depth - radius;
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

Collider::Extents BoxCollider::WorldExtents() const {
    return {glm::abs(size * Owner().WorldScale()) / 2.0f, 0};
}

Collider::Extents SphereCollider::WorldExtents() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return {Vec3{0}, radius * std::max({scale.x, scale.y, scale.z})};
}

Collider::Extents CapsuleCollider::WorldExtents() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    return {{0, std::max(height * scale.y / 2 - worldRadius, 0.0f), 0}, worldRadius};
}

}  // namespace brawn
