#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// A shot that a real camera with a `CameraBrain` takes up. Of those enabled the highest priority is live,
/// and among equals the one enabled last: activating its object cuts to it.
class VirtualCamera : public Component {
public:
    struct Shot {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
    };

    int priority = 10;
    float fieldOfView = 60;
    /// Without it, the shot is taken from where this object stands. Offsets are along the world's axes.
    Ref<GameObject> follow;
    Vec3 followOffset{0};
    /// Without it, the shot looks the way this object does.
    Ref<GameObject> lookAt;
    Vec3 lookOffset{0};

    /// Null when none is enabled.
    static VirtualCamera* Live();
    Shot CurrentShot() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Moves the `Camera` beside it to the live virtual camera, late in every tick. It cuts to the first and
/// eases from one to the next; while there is none it leaves the camera alone.
class CameraBrain : public Component {
public:
    float blendSeconds = 1;

    void OnEnable() override { hasShot_ = false; }
    void LateUpdate() override;

private:
    Ref<VirtualCamera> live_;
    bool hasShot_ = false;
    VirtualCamera::Shot from_;
    float elapsed_ = 0;
};

}  // namespace brawn
