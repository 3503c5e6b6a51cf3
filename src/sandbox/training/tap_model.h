#pragma once

#include "framework/gym/combo_meter.h"

namespace brawn {

/// What taps do to someone who is training: his effort, his stamina, his combo and his mood.
class TapModel {
public:
    /// At or below this share of the gauge, a tap moves nothing.
    static constexpr float kExhaustedFill = 0.1f;

    /// Sizes the gauge and its rates. What is in it stays.
    void SetStamina(int points);
    void Refill() { currentGaugePoints_ = maxGaugePoints_; }

    /// Buys a second of effort with stamina.
    void Tap();
    /// A tap while the exercise runs by itself: it only feeds the combo.
    void FreeTap() { combo_.Hit(); }
    /// Refills the gauge, and spends it on full effort for a little over 20 s.
    void StartAutoTap();
    void Rest() { speedTimer_ = 0; }
    void Step(float seconds);

    bool IsWorking() const { return speedTimer_ > 0; }
    bool IsExhausted() const { return StaminaFill() <= kExhaustedFill; }
    /// Worn out or left idle for too long, and not working.
    bool IsCrying() const;

    // Each from 0 to 1.

    float Effort() const;
    float StaminaFill() const { return currentGaugePoints_ / maxGaugePoints_; }
    float ComboFill() const { return combo_.Fill(); }

private:
    ComboMeter combo_;
    float maxGaugePoints_ = 1;
    float currentGaugePoints_ = 0;
    /// Seconds of effort left. Only an auto-tap takes it above 1.
    float speedTimer_ = 0;
    float cryingTimer_ = 0;
};

}  // namespace brawn
