#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

enum class ForceMode {
    /// Acts through the next step.
    Force,
    Impulse,
    /// An impulse that ignores the mass.
    VelocityChange,
};

/// Hands its object to the physics. Its shape is the object's own colliders; it may have none. Setting the
/// object's position or rotation moves the body there. Every field may be changed at any time.
class Rigidbody : public Component {
public:
    /// Flags, in the world's axes.
    enum Constraints : int {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePositionX | FreezePositionY | FreezePositionZ | FreezeRotation,
    };

    float mass = 1;
    bool useGravity = true;
    /// Big things seem to fall slowly; the game's world is four times life size.
    float gravityScale = 1;
    /// Each step divides the horizontal velocity by 1 + drag * step.
    float horizontalDrag = 0;
    float friction = 0.5f;
    float bounciness = 0;
    int constraints = None;
    /// Such a body, like a wholly frozen one, is not simulated and only follows its object.
    bool isKinematic = false;

    Vec3 velocity{0};
    /// In radians a second.
    Vec3 angularVelocity{0};

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    bool IsSimulated() const { return !isKinematic && constraints != FreezeAll; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brawn
