#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brawn {

/// The show round the prize wheel: bulbs that blink, chase and flash, and a pointer that the pegs flick.
class WheelRim final : public Component {
public:
    /// Evenly round the wheel, the first at its top.
    static constexpr int kPegs = 12;

    /// The lit look of each bulb, clockwise.
    std::vector<Ref<GameObject>> lights;
    /// Swings about its own centre.
    Ref<GameObject> pointer;

    /// The wheel has turned this far since the spin began.
    void Follow(float degrees);
    /// The wheel has stopped.
    void Rest(bool celebrate);

    void Update() override;

private:
    bool IsLit(int bulb) const;

    bool turning_ = false;
    int pegsPassed_ = 0;
    /// The pointer's, in degrees.
    float swing_ = 0;
    double nextTick_ = 0;
    double flashUntil_ = 0;
};

}  // namespace brawn
