#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// The settings. The way back ends on the home screen, in a sandbox that is built anew if it has gone.
class OptionsScreen : public VexaScreen {
public:
    virtual void GoToMainMenuScreen() { VexaScreen::OnBackBtn(); }
    void OnBackBtn() override { GoToMainMenuScreen(); }
};

}  // namespace brawn
