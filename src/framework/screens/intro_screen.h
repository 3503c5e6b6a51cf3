#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// The first screen of the main scene.
class IntroScreen : public VexaScreen {
public:
    /// In fight steps.
    int mainMenuFrameDelay = 6;

    virtual void GoToMainMenu();
    virtual void GoToMainMenuDelayed();
    /// There is nothing before it.
    void OnBackBtn() override {}
};

}  // namespace brawn
