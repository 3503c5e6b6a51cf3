#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// Lies over a paused battle, and is never the hub's current screen. In a fight the HUD takes it away when
/// the pause ends; in the bouts, which stop the engine's clock instead, it restarts the clock and removes
/// itself.
class PauseScreen : public VexaScreen {
public:
    virtual void ResumeGame();
    virtual void RepeatBattle();

    void OnBackBtn() override { ResumeGame(); }
    void Update() override;

private:
    void EndBoutPause();
};

}  // namespace brawn
