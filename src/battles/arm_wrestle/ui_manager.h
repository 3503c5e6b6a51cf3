#pragma once

#include "engine/scene/component.h"

namespace brawn::arm_wrestle {

class GameManager;
class ArmWrestleFight;
class TapBarController;

/// What the interface does as the contest goes on: the hint, its answer to a tap, and the verdict.
class UIManager final : public Component {
public:
    Ref<TapBarController> tapBarController;
    Ref<GameObject> playerWinPanel;
    Ref<GameObject> playerLosePanel;
    Ref<GameObject> pauseButton;
    Ref<GameObject> tapAnim;
    /// The marker on the bar.
    Ref<GameObject> knob;
    float activationDelay = 1;

    void ActivatePlayerWinPanelWithDelay() { ShowVerdict(playerWinPanel); }
    void ActivatePlayerLosePanelWithDelay() { ShowVerdict(playerLosePanel); }

    void Awake() override;

private:
    void ShowVerdict(Ref<GameObject> panel);
};

/// Builds the bout's interface under `root`, and gives `game` its bar and its revive panel.
void AddHud(GameObject& root, GameManager& game, ArmWrestleFight& fight);

}  // namespace brawn::arm_wrestle
