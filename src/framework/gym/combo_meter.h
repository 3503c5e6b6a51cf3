#pragma once

namespace brawn {

/// The bar that quick taps fill, in the gym and in a fight. It runs down ever faster once they stop.
class ComboMeter {
public:
    static constexpr float kHitsToFill = 10;
    /// The longest that a bar outlasts its last hit, in seconds of decay.
    static constexpr float kSeconds = 2;

    void Hit();
    void Decay(float seconds);

    /// From 0 to 1. The bar is shown while this is above 0.
    float Fill() const { return fill_; }

private:
    float fill_ = 0;
    float comboHits_ = 0;
    float comboBarTimer_ = 0;
};

}  // namespace brawn
