/*
 * Takes the player from the intro to the home screen in two steps, a wait kept by the hub and then
 * the call that opens it.
 */
#include "framework/screens/intro_screen.h"

#include "framework/hub/vexa.h"

namespace brawn {

void IntroScreen::GoToMainMenu() {
    Vexa::DelayLocalAction(
        [self = Ref<IntroScreen>{this}] {
            // The reference is tested because the screen may be gone when the wait ends.
            if (self) self->GoToMainMenuDelayed();
        },
        mainMenuFrameDelay);
}

void IntroScreen::GoToMainMenuDelayed() {
    Vexa::StartMainMenuScreen(0);
}

}  // namespace brawn
