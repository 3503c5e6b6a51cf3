#pragma once

#include "framework/screens/screen_sounds.h"
#include "framework/screens/vexa_screen_extensions.h"

namespace brawn {

class LeaderboardManager;
class RectTransform;

/// What the win screen and the lose screen have in common.
class BattleSummary {
public:
    ScreenSounds sounds;
    VexaScreenExtensions::Sounds keySounds;
    Ref<LeaderboardManager> manager;
    /// A camera for a close-up.
    Template cameraObj;

    /// Moves an alert to the right of the screen.
    static void RepositionAlert(RectTransform& alert);

protected:
    /// Starts the sounds, tells the ladder the result, and sees to it that a camera draws.
    void Present(bool won);
    /// Fixes `cameraObj` in front of that player's chest and hides the other fighter. Only after a fight.
    void CloseUpOn(int playerNumber) const;
};

}  // namespace brawn
