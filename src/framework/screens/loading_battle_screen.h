#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// Stands in front while a battle or the sandbox is set up.
class LoadingBattleScreen : public VexaScreen {
public:
    /// Starts the match that has been set up.
    virtual void StartBattle();
    /// Loading cannot be called off.
    void OnBackBtn() override {}
};

}  // namespace brawn
