#pragma once

#include "engine/scene/component.h"

namespace brawn {

/// Jolts the picture of the `Camera` beside it without moving its object, so whatever steers that is
/// undisturbed.
class CameraShake : public Component {
public:
    /// Shakes the current camera, if any, by up to `strength` units, dying away over `seconds` of real time.
    /// A weaker shake does not cut a stronger one short.
    static void Shake(float strength, float seconds = 0.25f);

    void LateUpdate() override;
    void OnDisable() override;

private:
    float Amplitude() const;

    float strength_ = 0;
    float seconds_ = 0;
    float elapsed_ = 0;
};

}  // namespace brawn
