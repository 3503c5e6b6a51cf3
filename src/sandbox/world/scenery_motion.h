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

/// Keeps the `AudioSource` beside it as loud as the player wants sound effects.
class EffectsVolume final : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace brawn
