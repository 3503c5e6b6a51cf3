#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "framework/screens/game_tutorial.h"

namespace brawn {

class DefaultBattleGUI;

/// Guides a new player through his first punches. At the bag: five taps, then the stamina, income and power
/// cards that are still at their first level, then the fight button. In the fight: five taps, and the fight
/// is on. It sits on the battle HUD and is switched on for the first round while the lesson is due.
class DefaultGameTutorial final : public GameTutorial {
public:
    /// A pointer that one step shows and the next hides.
    struct TouchData {
        Ref<GameObject> tutorialPointer;
        void TutorialActivate(bool on) const;
    };
    struct ButtonsData {
        Ref<GameObject> tutorialPointer;
        void TutorialActivate(bool on) const;
    };

    std::vector<ButtonsData> buttonsData;
    /// The first is shown until the first tap, the second from then to the end of the taps.
    std::vector<TouchData> touchData;
    /// Shown from the first tap to the fourth.
    Ref<GameObject> tappingPointer;
    Ref<GameObject> pauseButton;
    /// What the coach says with the fight button.
    Ref<GameObject> fightButtonLine;

    bool isTouchTutorial = true;
    bool isSwipeTutorial = false;
    bool fightBtnShown = false;
    bool staminaCardShown = false;
    bool powerCardShown = false;
    bool incomeCardShown = false;
    int buttonNumber = 0;
    int touchNum = 0;
    /// A key that stands in for a tap, beside the finger's own.
    Key touchCode = Key::D;
    int touchCount = 0;
    /// The move set's name for what the opponent does when the pointed-at buttons have been tried.
    std::string oppMove;

    /// Until the first fight has begun under its guidance.
    static bool IsDue();
    /// The lesson is played again, from a fight against the next opponent. For the debug panel; call it from
    /// free roam.
    static void StartTutorialFight();

    void CheckCardUpdates();
    bool IsFightBtnCondition() const;
    void ShowFightButton();
    void StartTapTutorial();
    void NextTouch();
    void EndTaps();
    void StartSwipes();
    void NextButton();

    void Start() override;
    void Update() override;

private:
    Routine ShowStaminaCard();
    Routine ShowIncomeCard();
    Routine ShowPowerCard();
    Routine EndTutorial();
    Routine PlayMove();
    Routine StopGaugeGain();

    /// Shows the cards at once, and points at one after a moment.
    void StartCardStep(Routine (DefaultGameTutorial::*step)());
    bool Tapped();
    static DefaultBattleGUI* Hud();

    RoutineHandle cardStep_;
    Routine (DefaultGameTutorial::*cardStepShown_)() = nullptr;
    bool landedOnUi_ = false;
};

/// Adds the lesson's pointers, inactive, to the HUD's root.
DefaultGameTutorial& AddGameTutorial(GameObject& hud);

}  // namespace brawn
