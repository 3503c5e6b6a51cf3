#pragma once

#include "engine/scene/component.h"

namespace brawn {

class NeedleGauge;

/// The slap's gauge: the nearer the middle its needle stops, the harder the slap.
class PowerBar final : public Component {
public:
    /// Beside this component.
    Ref<NeedleGauge> gauge;
    /// The tutorial's hints, shown while it holds the needle.
    Ref<GameObject> Finger;
    Ref<GameObject> BackTut;

    /// Stops the needle and takes the slap's power from it.
    void StopBar();
    void Restart();
    void ShowMaxPower();
    /// The needle's event, as it passes the middle.
    void CheckTut();

    void Start() override;
    void Update() override;
    void OnAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace brawn
