#pragma once

#include "engine/animation/animator_controller.h"
#include "framework/gym/gym_modes.h"
#include "sandbox/training/tap_model.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class AutoTapTimer;
class Button;
class DefaultMainMenu;
class GymEquipmentManager;
enum class EquipmentType;
class TrainingCamera;
class TrainingHud;

/// Tapping at a gym station, from the camera's flight in to its flight out. The open one is `Vexa::gymModes`.
/// What differs between the exercises is in exercises.h.
class TrainingMode : public GymModes {
public:
    static constexpr float kAutoTapSeconds = 20;
    /// The animator's speed at rest and at full effort.
    static constexpr float minSpeed = 0.03f;
    static constexpr float maxSpeed = 1.25f;

    AnimatorController gymController;
    EquipmentType equipmentType{};
    Ref<TrainingCamera> camObject;
    Ref<GameObject> newModeParticle;
    Ref<TrainingHud> hud;
    Ref<GameObject> BackButton;
    Ref<Button> autoPunch;
    Ref<AutoTapTimer> autoTapTimer;

    void OnShow() override;
    /// Takes on a stamina upgrade.
    void ResetMaxGuage();

    void ShowAdForAutoClick();
    void ShowAdForVariation();
    /// Trains by itself for `kAutoTapSeconds`.
    void AutoPunch();
    /// Swaps the equipment for the variation.
    virtual void AddPropGirls() = 0;

    const TapModel& Taps() const { return taps_; }
    /// Whether a repetition pays extra just now.
    virtual bool HasComboBonus() const { return false; }
    /// Whether a repetition is heard just now.
    virtual bool IsStraining() const { return true; }

    void OnEnable() override;
    void Update() override;

protected:
    static GymEquipmentManager& Equipment();
    void ShowDefaultEquipment(bool shown);
    float AnimatorSpeed() const;

    virtual PluginCallbackManager::Reward AutoTapReward() const = 0;
    /// Hands the player what he lifts.
    virtual void TakeEquipment() = 0;
    virtual void OnCameraArrived();
    /// Takes the equipment away, and gives the player back to the station.
    virtual void HandBack() = 0;
    /// How the back button's ad switch is written to the log.
    virtual const char* BackAdsLogText() const { return "Back Button ads on:"; }

    /// Flies the camera out, and then hands back.
    void Exit(bool mayShowAd);
    /// Full effort for `seconds` of real time, in place of any earlier auto-tap.
    void StartAutoTap(float seconds);
    virtual void OnAutoTapEnded();

    TapModel taps_;

private:
    void SetPlayerOne();
    void Tap();
    void SetFacialExpressions(bool angry, bool crying);
    void ChangeColour(float fatigue);
    void Leave();
    Routine StopAutoTap(float seconds);

    AdGuard Counter;
    RoutineHandle inputCoroutine_;
    float sweatCounter_ = 0;
    bool isLeaving_ = false;
};

}  // namespace brawn
