#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// Turns its object steadily about its own z.
class Whirl final : public Component {
public:
    explicit Whirl(float degreesPerSecond) : speed_(degreesPerSecond) {}
    void Update() override;

private:
    float speed_;
};

/// Washes its object to and fro along x, like surf. `phase` is the part of a wave that it starts ahead by.
class Wash final : public Component {
public:
    explicit Wash(float phase) : phase_(phase) {}
    void Update() override;

private:
    float phase_;
};

/// Shrinks its object away while it stands between the follow camera and the player, so that it never fills
/// the screen in front of him: whole from `wholeAhead` units ahead of the camera (along +x), gone by
/// `goneAhead`.
class GiveWayToCamera final : public Component {
public:
    GiveWayToCamera(float goneAhead, float wholeAhead) : gone_(goneAhead), whole_(wholeAhead) {}
    void Awake() override;
    void LateUpdate() override;

private:
    float gone_, whole_;
    Vec3 fullScale_{1};
};

/// Keeps the `AudioSource` beside it as loud as the player wants sound effects.
class EffectsVolume final : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace brawn
