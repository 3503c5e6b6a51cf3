#pragma once

#include "engine/tween/tween.h"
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

    // What a finished set sets off. Each waits `time` seconds first.

    static constexpr float kCrouchSeconds = 0.3f;
    static constexpr float kHalfFlashSeconds = 0.15f;
    static constexpr int kHalfFlashes = 6;
    static constexpr float kSpringSeconds = 0.5f;
    /// From the end of its wait to the end of `PlayNewParticle`.
    static constexpr float kFlashSeconds = kCrouchSeconds + kHalfFlashes * kHalfFlashSeconds + kSpringSeconds;

    /// He crouches into himself, flashes dark three times with his muscles pumped, and springs back. Not
    /// while a flash is under way.
    void PlayNewParticle(float time);
    /// Takes his next morph at once, in a glow.
    void SetNewModeParticle(float time);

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
    Routine Flash(float time);
    Routine ScaleDownPlayer(float time);
    Routine PlayMorphAnim(float time);
    Routine StopMorphAnim(float time);
    Routine GrowAtOnce(float time);
    /// His size, flash and muscle for `v` from 0 to 1.
    void Crouch(float v);
    void SetFlash(float v);
    void SetMuscle(float weight);
    void ShowFaces(bool shown);
    /// Keeps the new morph, and says so.
    void FinishMorph();
    Routine GlowFor(float seconds);

    /// The player's body, once the match has begun.
    Ref<GameObject> temp;
    AdGuard Counter;
    RoutineHandle inputRoutine;
    RoutineHandle morphRoutine;
    Tween morphTween;
    Vec3 normalScale{1};
    float minTransitionValue = 0;
    float maxTransitionValue = 1;
    /// Half-flashes of the running sequence.
    int morphCounter = 0;
    bool isAutoPunch = false;
    float colourChangeCount = 0;
    float sweatCounter = 0;
    float cryingTimer = 0;
    float expressionTimer = 0;
    float prevGaugeValue = 0;
    int lastDent_ = 0;
};

}  // namespace brawn
