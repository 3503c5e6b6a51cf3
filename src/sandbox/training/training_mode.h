#pragma once

#include "engine/animation/animator_controller.h"
#include "framework/gym/gym_modes.h"
#include "sandbox/training/tap_model.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class Button;
class DefaultMainMenu;
class GymEquipmentManager;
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
    /// Its first child carries the mode's camera.
    Ref<GameObject> camObject;
    Ref<GameObject> newModeParticle;
    Ref<TrainingHud> hud;
    Ref<GameObject> BackButton;
    Ref<Button> autoPunch;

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

    void OnEnable() override;
    void Update() override;

protected:
    static GymEquipmentManager& Equipment();

    virtual PluginCallbackManager::Reward AutoTapReward() const = 0;
    /// Poses the player, and hands him what he lifts.
    virtual void TakeEquipment() = 0;
    virtual void OnCameraArrived();
    /// Takes the equipment away, and gives the player back to the station.
    virtual void HandBack() = 0;

    /// Flies the camera out, and then hands back.
    void Exit(bool mayShowAd);
    /// Full effort until `stop`, which takes the place of any earlier one, has ended.
    void StartAutoTap(float seconds, Routine stop);

    TapModel taps_;

private:
    void SetPlayerOne();
    void MoveCam();
    void Tap();
    void ShowEffort();
    void Leave();
    Routine StopAutoTap();

    AdGuard Counter;
    RoutineHandle inputCoroutine_;
    float sweatCounter_ = 0;
    bool isLeaving_ = false;
};

}  // namespace brawn
