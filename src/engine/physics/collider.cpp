/*
 * Measures colliders in world units and signs them on and off with the physics. The shared bounds,
 * distance and outline work from WorldExtents alone: a box core that turns with the object, and a
 * round skin. Box, sphere and capsule supply just those values; the prism measures distance and
 * outline from its own corners and takes only its bounds from the box.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace brawn {

Vec3 Collider::WorldCenter() const {
    return Owner().TransformPoint(center);
}

Bounds Collider::WorldBounds() const {
    const auto [halfSize, radius] = WorldExtents();
    // The skin goes on after the turn, since it reaches equally far at every angle; turned with
    // the core, it would swell the bounds.
    const Bounds core =
        Bounds{-halfSize, halfSize}.Transformed(Transform{WorldCenter(), Owner().Rotation()}.Matrix());
    return {core.min - radius, core.max + radius};
}

float Collider::Distance(Vec3 point) const {
    const auto [halfSize, radius] = WorldExtents();
    // Folds the point into one octant of the box's own axes. With half sizes of 1 and y = z = 0, x
    // = 3 gives (2, -1, -1) and a distance of 2; x = 0.5 gives (-0.5, -1, -1) and -0.5, before the
    // skin comes off.
    const Vec3 beyond = glm::abs(glm::inverse(Owner().Rotation()) * (point - WorldCenter())) - halfSize;
    const float depth = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
    return glm::length(glm::max(beyond, 0.0f)) + depth - radius;
}

std::vector<Vec2> Collider::GroundOutline() const {
    const Vec3 half = WorldExtents().halfSize;
    std::vector<Vec2> corners;
    // Spheres and capsules have no half size in x and z, so their four corners coincide.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec3 at = WorldCenter() + Owner().Rotation() * (half * Vec3{corner.x, 0, corner.y});
        corners.push_back({at.x, at.z});
    }
    return corners;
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
    // Radius 0.5 and height 2 leave a line reaching 0.5 up and down. Caps that use up the whole
    // height leave a sphere.
    return {{0, std::max(height * scale.y / 2 - worldRadius, 0.0f), 0}, worldRadius};
}

Collider::Extents PrismCollider::WorldExtents() const {
    Vec2 reach{0};
    for (const Vec2 corner : outline) reach = glm::max(reach, glm::abs(corner));
    return {glm::abs(Vec3{reach.x, height / 2, reach.y} * Owner().WorldScale()), 0};
}

float PrismCollider::Distance(Vec3 point) const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const Vec3 local = glm::inverse(Owner().Rotation()) * (point - WorldCenter()) / scale;
    const Vec2 flat{local.x, local.z};
    // Across the ground: to the nearest edge, negative inside.
    float across = INFINITY;
    bool inside = true;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], edge = outline[(i + 1) % outline.size()] - from;
        const float t =
            glm::clamp(glm::dot(flat - from, edge) / glm::max(glm::dot(edge, edge), 1e-8f), 0.0f, 1.0f);
        across = std::min(across, glm::distance(flat, from + edge * t));
        // Relies on a convex, anticlockwise outline: a point to the right of one edge is outside.
        if (edge.x * (flat.y - from.y) - edge.y * (flat.x - from.x) < 0) inside = false;
    }
    const Vec2 beyond{(inside ? -across : across) * std::max(scale.x, scale.z),
                      (std::abs(local.y) - height / 2) * scale.y};
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

std::vector<Vec2> PrismCollider::GroundOutline() const {
    std::vector<Vec2> corners;
    for (const Vec2 corner : outline) {
        const Vec3 at = Owner().TransformPoint(center + Vec3{corner.x, 0, corner.y});
        corners.push_back({at.x, at.z});
    }
    return corners;
}

}  // namespace brawn
