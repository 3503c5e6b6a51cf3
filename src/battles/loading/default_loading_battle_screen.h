#pragma once

#include "engine/routines/routine.h"
#include "framework/screens/loading_battle_screen.h"
#include "framework/screens/screen_sounds.h"

namespace brawn {

/// The root objects of the bouts that run without the fight engine.
struct BoutTemplates {
    Template slapMode;
    Template sumoMode;
    Template ArmWrestle;
    Template TwerkMode;
};

/// Covers every change of world, and then starts whatever `Vexa::gamePlay` asks for.
class DefaultLoadingBattleScreen final : public LoadingBattleScreen {
public:
    ScreenSounds sounds;
    BoutTemplates bouts;
    float delayBeforePreload = 0.5f;

    void OnShow() override;
    void OnHide() override;

private:
    void QueueFight();
    void StartSlapMode();
    void StartSumoMode();
    void StartArmWrestleMode();
    void StartTwerkMode();
    void StartBout(const Template& bout);
    Routine HideOnceStarted();
    void HideLoadingScreen();
};

Template LoadingBattleScreenTemplate(BoutTemplates bouts);

}  // namespace brawn
