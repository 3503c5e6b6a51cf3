#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// A shape that blocks, or with `isTrigger` only notices. On an object with a `Rigidbody` it is part of that
/// body; otherwise it goes wherever its object is put. Two shapes only meet when one of them belongs to a
/// moving body, and never when one's object lies below the other's. The fields are in the object's own space
/// and are read at the first physics step after the collider is enabled.
class Collider : public Component {
public:
    Vec3 center{0};
    bool isTrigger = false;

    /// Every shape is a box with a rounded skin: a sphere is all skin, a capsule's box is a line.
    struct Extents {
        Vec3 halfSize;
        float radius;
    };
    /// Under the object's scale.
    virtual Extents WorldExtents() const = 0;

    Vec3 WorldCenter() const;
    Bounds WorldBounds() const;
    /// From a point in the world to the surface; negative inside.
    virtual float Distance(Vec3 point) const;
    /// What it covers of the ground, seen from above: the corners of its core in the world's x and z, which
    /// its skin rounds by `WorldExtents().radius`. A round shape's core is its middle.
    virtual std::vector<Vec2> GroundOutline() const;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3{1}, Vec3 boxCenter = Vec3{0}) : size(boxSize) {
        center = boxCenter;
    }
    Extents WorldExtents() const override;

    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = Vec3{0}) : radius(sphereRadius) {
        center = sphereCenter;
    }
    Extents WorldExtents() const override;

    float radius;
};

/// Upright. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 capsuleCenter = Vec3{0})
        : radius(capsuleRadius), height(capsuleHeight) {
        center = capsuleCenter;
    }
    Extents WorldExtents() const override;

    float radius;
    float height;
};

/// An upright prism over a convex outline, with no skin. The outline goes anticlockwise round the centre, in
/// the object's own x and z.
class PrismCollider : public Collider {
public:
    PrismCollider(std::vector<Vec2> prismOutline, float prismHeight, Vec3 prismCenter)
        : outline(std::move(prismOutline)), height(prismHeight) {
        center = prismCenter;
    }
    /// Its box is round the outline.
    Extents WorldExtents() const override;
    float Distance(Vec3 point) const override;
    std::vector<Vec2> GroundOutline() const override;

    std::vector<Vec2> outline;
    float height;
};

}  // namespace brawn
