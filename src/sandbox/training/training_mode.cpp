/*
 * Runs one visit to a gym station. OnShow prepares the player and starts the flight in,
 * OnCameraArrived brings up the buttons, and Update turns key releases into taps and drives the
 * animation, face, skin, camera and HUD from one TapModel. Exit hides the controls and starts the
 * flight out; Leave follows when that has ended, and resets the player's speed, face and colour
 * before the equipment is handed back. What differs between exercises comes from virtual methods
 * such as TakeEquipment and HandBack.
 */
#include "sandbox/training/training_mode.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/gym_equipment_manager.h"
#include "framework/character/morph_controller.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/vibration.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/training/auto_tap_timer.h"
#include "sandbox/training/idle_income.h"
#include "sandbox/training/morph_pulse.h"
#include "sandbox/training/training_camera.h"
#include "sandbox/training/training_hud.h"
#include "services/ads/ads.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

constexpr float kControllerFade = 0.25f;
constexpr float kSweatInterval = 0.5f;
constexpr float kDeepestFlush = 0.5f;

/// From 0, with half the gauge or more, to 1 with none.
float Fatigue(const TapModel& taps) {
    // A fill of 0.8 doubles to 1.6, is clamped to 1 and gives 0; a fill of 0.25 gives 0.5.
    return 1 - std::clamp(2 * taps.StaminaFill(), 0.0f, 1.0f);
}

}  // namespace

void TrainingMode::OnEnable() {
    if (const Ref<DefaultMainMenu> home = DefaultMainMenu::instance) {
        home->Particals = newModeParticle;
        home->canvasGymMode = btnCanvas->Owner();
    }
}

void TrainingMode::OnShow() {
    SetPlayerOne();
    camObject->FlyIn([this] { OnCameraArrived(); });
    GameConstants::isNewGymMode = false;
    Vexa::headerMenu->ShowIncomeMessage();
    GymModes::OnShow();
    GameConstants::InactiveinSandbox = true;
}

GymEquipmentManager& TrainingMode::Equipment() {
    return *Vexa::player->Get<GymEquipmentManager>();
}

void TrainingMode::ShowDefaultEquipment(bool shown) {
    Equipment().ShowEquipment(equipmentType, shown);
}

void TrainingMode::SetPlayerOne() {
    // The size is set before the refill, so that the visit starts with the upgraded gauge full.
    ResetMaxGuage();
    taps_.Refill();

    GameObject& playerOne = *Vexa::player;
    playerOne.SetRotation(Euler(0, -90, 0));
    playerOne.GetOrAdd<IdleIncome>();
    playerOne.GetOrAdd<MorphPulse>().newModeParticle = newModeParticle;
    Animator& animator = playerOne.GetOrAdd<Animator>();
    animator.SetController(gymController, kControllerFade);
    animator.speed = minSpeed;
    newModeParticle->SetPosition(playerOne.Position());
    TakeEquipment();
}

void TrainingMode::OnCameraArrived() {
    BackButton->SetActive(true);
    autoPunch->Owner().SetActive(true);
}

void TrainingMode::ResetMaxGuage() {
    taps_.SetStamina(GameConstants::GetGymModeStamina());
}

void TrainingMode::Update() {
    if (!Vexa::player) return;
    if (Input::KeyUp(Key::D) && !isLeaving_ && hud->IsActiveAndEnabled() && Time::Scale() > 0) Tap();

    // The face and the animator's speed use the state before this frame's Step; the skin, camera
    // and HUD use the state after it.
    SetFacialExpressions(taps_.IsWorking(), taps_.IsCrying());
    Animator& animator = *Vexa::player->Get<Animator>();
    // A fade runs at the animator's speed, and he must get into position even without a tap.
    animator.speed = animator.IsInTransition() ? 1 : AnimatorSpeed();
    taps_.Step(Time::DeltaTime());

    ChangeColour(Fatigue(taps_));
    camObject->effort = taps_.Effort();
    hud->Show(taps_, HasComboBonus());
}

// An effort of 0.5 gives 0.03 + 0.5 * 1.22 = 0.64.
float TrainingMode::AnimatorSpeed() const {
    return glm::mix(minSpeed, maxSpeed, taps_.Effort());
}

void TrainingMode::Tap() {
    if (inputCoroutine_) {
        taps_.FreeTap();
    } else {
        taps_.Tap();
    }
    Vibration::VibratePop();
    // Comes after the model has taken the tap, because the sound depends on its working state and
    // combo.
    hud->AnswerTap(taps_);
}

void TrainingMode::SetFacialExpressions(bool angry, bool crying) {
    const ExpressionsManager& faces = *Vexa::player->Get<ExpressionsManager>();
    faces.angryExp->SetActive(angry);
    faces.cryExp->SetActive(crying);
}

void TrainingMode::ChangeColour(float fatigue) {
    // Stopping at exactly 0 is what lets the test below compare for equality. The first sweat
    // comes at once, and later ones at least half a second apart.
    sweatCounter_ = std::max(sweatCounter_ - Time::DeltaTime(), 0.0f);
    if (fatigue > 0 && sweatCounter_ == 0) {
        effects::PlayAt(effects::Sweat(), Vexa::player->Require("Face").Position());
        sweatCounter_ = kSweatInterval;
    }
    Material& skin = Vexa::player->Get<MorphController>()->morphRenderer->materials.front();
    skin.flush = kDeepestFlush * fatigue;
}

void TrainingMode::ShowAdForAutoClick() {
    Counter.ShowAdFor(AutoTapReward(), this);
}

void TrainingMode::ShowAdForVariation() {
    Counter.ShowAdFor(PluginCallbackManager::ChangeGymVariation, this);
}

void TrainingMode::AutoPunch() {
    StartAutoTap(kAutoTapSeconds);
}

void TrainingMode::StartAutoTap(float seconds) {
    taps_.StartAutoTap();
    autoPunch->SetInteractable(false);
    autoTapTimer->CountDown(seconds);
    // An earlier routine left running would hide the new countdown too soon: with 20 seconds
    // started at 0 and again at 15, the timer must stay until 35, not 20.
    inputCoroutine_.Stop();
    inputCoroutine_ = StartCoroutine(StopAutoTap(seconds));
}

Routine TrainingMode::StopAutoTap(float seconds) {
    // Real time, so the wait also runs on while the game is paused.
    co_await RealSeconds(seconds);
    autoTapTimer->Hide();
    OnAutoTapEnded();
}

void TrainingMode::OnAutoTapEnded() {
    autoPunch->SetInteractable(true);
}

void TrainingMode::Exit(bool mayShowAd) {
    // A second call during the flight out would otherwise show another ad and start another
    // flight.
    if (std::exchange(isLeaving_, true)) return;
    taps_.Rest();
    btnCanvas->Owner().SetActive(false);
    if (const Ref<DefaultMainMenu> home = DefaultMainMenu::instance) {
        home->IncomeBubble->SetActive(false);
        home->UpdateButtons->SetActive(false);
    }

    const bool AdsOnBack = OrvaneAnalysisManager::InterstitialOnLeavingGymMode();
    // Logs the switch, not the ad: it says True even when `mayShowAd` is false and none is shown.
    Log::Info("{}{}", BackAdsLogText(), AdsOnBack ? "True" : "False");
    if (AdsOnBack && mayShowAd) Ads::ShowInterstitial();
    camObject->FlyOut([this] { Leave(); });
}

void TrainingMode::Leave() {
    // Stops Update, which would otherwise overwrite the speed, face and colour restored below.
    SetEnabled(false);
    if (!Vexa::player) return;
    Vexa::player->Get<Animator>()->speed = 1;
    DestroyImmediate(Vexa::player->Get<MorphPulse>());
    SetFacialExpressions(false, false);
    ChangeColour(0);
    HandBack();
}

void PluginCallbackManager::ChangeGymVariation() {
    // AddPropGirls is virtual, so a call through this pointer reaches the open exercise's own
    // version.
    Pay(&TrainingMode::AddPropGirls, "RA_PropGirls");
}

}  // namespace brawn
