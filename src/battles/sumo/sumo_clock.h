#pragma once

#include "battles/bout/bout_clock.h"

namespace brawn::sumo {

/// Beside a `BoutClock`: sets it going when the sumo bout raises `triggerClock`.
class Clock final : public Component {
public:
    /// The newest.
    static inline Ref<Clock> Instance;

    void StopAllTweens();
    void ResetClock();

    void Start() override;
    void FixedUpdate() override;
};

/// A `BoutClock` with a `Clock` beside it.
BoutClock& AddClock(GameObject& parent, const kit::Place& place);

}  // namespace brawn::sumo
