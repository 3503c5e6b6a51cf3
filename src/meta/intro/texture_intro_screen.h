#pragma once

#include "framework/screens/intro_screen.h"
#include "framework/screens/screen_sounds.h"

namespace brawn {

/// The title card. It leaves for the sandbox after a few seconds, or at a touch.
class TextureIntroScreen : public IntroScreen {
public:
    ScreenSounds sounds;
    bool skippable = true;
    /// Both in real seconds.
    float delayBeforeGoingToMenu = 3;
    float minDelayBeforeSkipping = 0.1f;

    void OnShow() override;
    /// Sets up and starts the tutorial fight.
    void FirstGame();

protected:
    virtual Routine ShowScreen();
};

Template IntroScreenTemplate();

}  // namespace brawn
