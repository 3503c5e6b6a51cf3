#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace brawn {

/// Asks the store for its review flow. Sits on the services object.
class InappReviewManager : public Component {
public:
    void showRateMenu();
    /// Start it on this component. It runs on real time, and ends silently after an error.
    Routine requireRate();
};

}  // namespace brawn
