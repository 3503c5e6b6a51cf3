#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// The home screen, which lies over the sandbox.
class MainMenuScreen : public VexaScreen {
public:
    virtual void Quit();
    virtual void GoToTrainingModeScreen();
    virtual void GoToOptionsScreen();
    virtual void GoToLevelSelectionMenu();
    /// Takes the sandbox down first.
    virtual void GoToPlayerSelectionMeu();
    virtual void GoToModeSelectionMenu();
    virtual void GoToSpinningWheel();
    virtual void GoToChallangesMenu();
    virtual void GoToBlackHole();
    /// This is where every way back ends.
    void OnBackBtn() override {}
};

}  // namespace brawn
