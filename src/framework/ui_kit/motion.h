#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brawn::kit {

/// A movement that starts whenever its object is shown, and runs while the game is paused. Switching it off
/// puts the object back as it was. An object takes one that scales, one that moves and one that turns.
class UiMotion : public Component {
public:
    void OnEnable() final;
    void OnDisable() final;

protected:
    enum class Repeat { Once, Forever };
    UiMotion(float seconds, Repeat repeat, float delay = 0)
        : seconds_(seconds), delay_(delay), repeat_(repeat) {}

    /// Poses the object `phase` (0 to 1) of the way through. A phase of 1 is at rest.
    virtual void Pose(float phase) = 0;
    /// As the movement found the object.
    const Transform& Rest() const { return rest_; }

private:
    float seconds_;
    float delay_;
    Repeat repeat_;
    Transform rest_;
    Tween tween_;
};

/// Fades in and springs up to size. Rising delays deal out a row of cards.
class PopIn final : public UiMotion {
public:
    explicit PopIn(float delay = 0, float fromScale = 0.85f)
        : UiMotion(0.3f, Repeat::Once, delay), from_(fromScale) {}

private:
    void Pose(float phase) override;
    float from_;
};

/// Swells and shrinks: "press me".
class Pulse final : public UiMotion {
public:
    explicit Pulse(float amount = 0.06f, float period = 0.9f)
        : UiMotion(period, Repeat::Forever), amount_(amount) {}

private:
    void Pose(float phase) override;
    float amount_;
};

/// Floats to `reach` and back.
class Bob final : public UiMotion {
public:
    explicit Bob(Vec3 reach = {0, 18, 0}, float period = 1.4f)
        : UiMotion(period, Repeat::Forever), reach_(reach) {}

private:
    void Pose(float phase) override;
    Vec3 reach_;
};

/// Turns clockwise, once in `period` seconds.
class Spin final : public UiMotion {
public:
    explicit Spin(float period = 14) : UiMotion(period, Repeat::Forever) {}

private:
    void Pose(float phase) override;
};

/// Spreads and fades, again and again: the mark of a tap.
class Ripple final : public UiMotion {
public:
    static constexpr float kPeriod = 0.8f;
    Ripple() : UiMotion(kPeriod, Repeat::Forever) {}

private:
    void Pose(float phase) override;
};

}  // namespace brawn::kit
