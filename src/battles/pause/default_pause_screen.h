#pragma once

#include "framework/screens/pause_screen.h"

namespace brawn {

/// The pause screen of the fight and of the bouts.
class DefaultPauseScreen final : public PauseScreen {
public:
    Ref<GameObject> menu;
    Ref<GameObject> backToMenuConfirmationDialog;

    /// Each of these two shows an interstitial, and only the first of them to be called counts.
    void Restart();
    /// Gives the battle up and returns to the sandbox. A bout's root must be on the hub to be ended with it.
    void HomeMenu();

    void ShowBackToMenuConfirmationDialog() { AskToLeave(true); }
    void HideBackToMenuConfirmationDialog() { AskToLeave(false); }
    void OnBackBtn() override;

private:
    void AskToLeave(bool asking);
    /// False if the screen has been left already.
    bool Leave();

    bool left_ = false;
};

/// Instantiate it under the hub's canvas.
Template PauseScreenTemplate();

}  // namespace brawn
