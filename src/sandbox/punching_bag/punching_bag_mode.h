#pragma once

#include "framework/config/character_info.h"
#include "framework/config/stage_options.h"
#include "framework/gym/gym_modes.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class AutoTapTimer;
class Button;

/// Training at the punching bag: a fight against something that never hits back, under the home screen. The
/// player punches by himself now and then, and as often as he is tapped. The battle HUD pays for the hits.
class PunchingBagMode final : public GymModes {
public:
    CharacterInfo punchingBag;
    CharacterInfo altPunchingBag;
    StageOptions corner;
    Ref<Button> autoPunch;
    Ref<AutoTapTimer> autoTapTimer;
    Ref<GameObject> newModeParticle;

    /// Takes down the town, or an earlier session, and goes through the loading screen to the bag.
    static void Open();

    void OnShow() override;
    void GoBack();
    void ShowAdForAutoClick();
    void ShowAdForVariation();
    void AutoPunch();
    void ChangeVariation();

    void FixedUpdate() override;

private:
    static void StartBattle();
    void BeginSession();
    void ArrangeHome();
    void SetFacialExpressions(float step);
    void ChangeColour(float step);
    void PressEvery(float seconds);
    Routine PressButton(float time);
    Routine StopAutoPunch();

    /// The player's body, once the match has begun.
    Ref<GameObject> temp;
    AdGuard Counter;
    RoutineHandle inputRoutine;
    bool isAutoPunch = false;
    float colourChangeCount = 0;
    float sweatCounter = 0;
    float cryingTimer = 0;
    float expressionTimer = 0;
    float prevGaugeValue = 0;
    int lastDent_ = 0;
};

}  // namespace brawn
