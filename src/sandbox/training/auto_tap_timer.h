#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

/// The ring that runs down over the auto-tap button.
class AutoTapTimer final : public Component {
public:
    explicit AutoTapTimer(kit::MeterParts ring) : ring_(ring) {}

    /// Shows it, with that much real time to go.
    void CountDown(float seconds);
    void Hide();

    void Update() override;

private:
    kit::MeterParts ring_;
    double end_ = 0;
    float seconds_ = 1;
};

}  // namespace brawn
