#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// The ways on from a battle, whoever won it.
class AfterBattleScreen : public VexaScreen {
public:
    enum Option { kRepeatBattle, kCharacterSelection, kStageSelection, kMainMenu };

    virtual void GoToCharacterSelectionScreen();
    virtual void GoToMainMenu();
    virtual void GoToStageSelectionScreen();
    virtual void RepeatBattle();
    virtual void GoToLevelSelectionScreen();

    /// Ignores what is not an `Option`.
    void SelectOption(int option, int player) override;
    void OnBackBtn() override { GoToMainMenu(); }
};

class VersusModeAfterBattleScreen : public AfterBattleScreen {};

class VersusModeAfterBattleLoseScreen : public AfterBattleScreen {
public:
    void GoToMainMenu() override;
    void RepeatBattle() override;
};

}  // namespace brawn
