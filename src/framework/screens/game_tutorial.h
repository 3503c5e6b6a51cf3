#pragma once

#include "framework/hub/vexa.h"

namespace brawn {

/// The base of the guide through the first fight.
class GameTutorial : public Component {
public:
    virtual void SetOpponentAI(bool ai) { Vexa::SetCPU(2, ai); }
    virtual void DisableScript() { SetEnabled(false); }
};

}  // namespace brawn
