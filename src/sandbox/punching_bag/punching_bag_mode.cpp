/*
 * Runs a session at the punching bag as a match, with the bag as the second player. `Open` clears
 * the sandbox away, creates the mode and schedules the start; `OnShow` sets up both sides, and the
 * first `FixedUpdate` to find the match running calls `BeginSession`. From then on that tick
 * drives the home screen's parts, the faces, the flush and the flash, while the `PressButton`
 * coroutine throws the punches. A rewarded ad either speeds the punches up for a while or changes
 * the bag, which goes through `Open` again.
 */
#include "sandbox/punching_bag/punching_bag_mode.h"

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/morph_controller.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/fight/vexa_controller.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/world/camera_follow_player.h"
#include "meta/header/default_header_menu.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/stations/station_controllers.h"
#include "sandbox/training/auto_tap_timer.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

constexpr float kPreloadDelay = 0.5f;
constexpr float kIdlePeriod = 2;
constexpr float kAutoPeriod = 0.3f;
constexpr int kAutoSeconds = 21;
constexpr int kGaugeGift = 15;

constexpr float kAngryAboveStamina = 30;
constexpr float kCryingFrom = 4;
constexpr float kCryingUntil = 7;
constexpr float kFullFlush = 1.5f;
constexpr float kFlushFadeSeconds = 3;
constexpr float kDeepestFlush = 0.5f;
constexpr float kSweatInterval = 0.5f;

}  // namespace

// `ChangeVariation` calls this from within a running session, so whatever match is on is ended
// before the new mode is created.
void PunchingBagMode::Open() {
    Vexa::EndGame();
    Vexa::FireGameEnds();
    if (Vexa::mainCamera) DestroyImmediate(Vexa::mainCamera->Get<CameraFollowPlayer>());
    Vexa::DestroySandbox();

    GameConstants::FirstGameOn = true;
    Vexa::gymModes = Instantiate(Vexa::config.gymModes.at(0).prefab).Get<GymModes>();
    Vexa::DelayLocalAction(Vexa::PreloadBattle, kPreloadDelay);
    // Early enough to have faded the loading screen out before that leaves for the home screen by itself.
    Vexa::DelayLocalAction(StartBattle, Vexa::config.preloadingTime - Vexa::config.gameGUI.gameFadeDuration);
    Vexa::gymModes->OnShow();
    Vexa::StartLoadingBattleScreen();
}

void PunchingBagMode::StartBattle() {
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

void PunchingBagMode::OnShow() {
    if (PunchingController::instance) PunchingController::instance->isUsed = true;
    GameConstants::punchBagCounter = 0;

    CharacterInfo player = Vexa::CurrentCharacter();
    player.lifePoints = GameConstants::GetHealth();
    player.baseDamage = GameConstants::GetDamage();
    // A stamina beyond the range of the gauge's type stops at its limit.
    player.maxGaugePoints = SaturatingTruncate(GameConstants::GetStamina());
    Vexa::SetPlayer1(player);
    Vexa::SetCPU(2, false);
    Vexa::SetPlayer2(OwnsVariation() ? altPunchingBag : punchingBag);
    Vexa::SetStage(corner);
    GymModes::OnShow();
    // Hidden until `BeginSession` shows it, which it does not do in the tutorial.
    btnCanvas->Owner().SetActive(false);
}

// The match start hides whatever screen is up, so the home screen can only come after it.
void PunchingBagMode::BeginSession() {
    // This also marks the session as begun: `FixedUpdate` calls this method for as long as `temp`
    // is null.
    temp = Vexa::p1ControlsScript->character;
    newModeParticle->SetPosition(temp->Position());

    // Has to come before the lines below, which use the home screen's `instance` without a check.
    Vexa::ShowScreen(Vexa::GetMainMenuScreen());
    Vexa::headerMenu->ShowIncomeMessage();
    DefaultMainMenu& home = *DefaultMainMenu::instance;
    home.IncomeBubble->SetActive(!home.incomeTimer->IsActive());
    home.Particals = newModeParticle;
    home.canvasGymMode = btnCanvas->Owner();
    Vexa::config.lockInputs = false;
    // The tutorial stops here, without the buttons, the idle punches or the offer.
    if (GameConstants::isTutorial) return;

    btnCanvas->Owner().SetActive(true);
    GameConstants::isNewGymMode = false;
    PressEvery(kIdlePeriod);
    OfferVariationOnce();
}

void PunchingBagMode::FixedUpdate() {
    // Written ahead of the early return, so that the flag also goes false while there is no player
    // to watch. The tap watcher counts idle time by it, and a cutscene must not count.
    GameConstants::InactiveinSandbox = temp && !GameConstants::InCutscene;
    if (!Vexa::gameRunning || !Vexa::p1ControlsScript) return;
    if (!temp) BeginSession();

    ArrangeHome();
    SetFacialExpressions(Time::DeltaTime());
    ChangeColour(Time::DeltaTime());
    // A bag beaten out of shape is a set well done: a flash, and the muscle as it ends.
    if (std::exchange(lastDent_, GameConstants::punchBagCounter) > GameConstants::punchBagCounter) {
        // The counter fell since the last tick, say from 10 to 0. The exchange has already stored
        // the new value, so one fall sets this off once.
        PlayNewParticle(0);
        SetNewModeParticle(kFlashSeconds);
    }
}

// Repeated on every tick of the match, so that a part which other code shows again is soon hidden.
void PunchingBagMode::ArrangeHome() {
    if (const Ref<DefaultMainMenu> home = DefaultMainMenu::instance) {
        home->UpdateButtons->SetActive(Vexa::headerMenu->CheckActivateIncomeMessage());
        home->kitsMenu->SetActive(false);
        home->Infinity->SetActive(false);
    }
    if (DefaultHeaderMenu::instance) DefaultHeaderMenu::instance->settingsBtn->SetActive(false);
}

void PunchingBagMode::SetFacialExpressions(float step) {
    const auto stamina =
        static_cast<float>(Vexa::p1ControlsScript->currentGaugesPoints(ControlsScript::kStaminaGauge));
    const bool gaugeDecrease = stamina < std::exchange(prevGaugeValue, stamina);
    // A fall of the gauge sets this to 1, and it runs down at twice the speed of time: the angry
    // face can last about half a second after the last fall.
    expressionTimer = std::max((gaugeDecrease ? 1 : expressionTimer) - 2 * step, 0.0f);

    const bool angry = isAutoPunch || (stamina > kAngryAboveStamina && expressionTimer > 0 && !gaugeDecrease);
    const ExpressionsManager& faces = *temp->Get<ExpressionsManager>();
    faces.angryExp->SetActive(angry);
    // Without anger he goes round in seven seconds: four with a plain face, then three crying.
    // Anger starts the round afresh.
    faces.cryExp->SetActive(cryingTimer > kCryingFrom && !angry);
    cryingTimer += step;
    if (angry || cryingTimer > kCryingUntil) cryingTimer = 0;
}

void PunchingBagMode::ChangeColour(float step) {
    // A full 1.5 loses a third each second, and `StopAutoPunch` fills it up every second. So it
    // stays at about 1.17 or more during auto punching, which is enough for the sweat and, once
    // clamped to 1, gives a steady flush of 0.5.
    colourChangeCount = std::max(colourChangeCount - step / kFlushFadeSeconds, 0.0f);
    sweatCounter = std::max(sweatCounter - step, 0.0f);
    if (!isAutoPunch) return;
    if (sweatCounter == 0 && colourChangeCount >= 1) {
        ParticleEffectsPlayer::On(*temp).PlayParticleEffect();
        sweatCounter = kSweatInterval;
    }
    Material& skin = temp->Get<MorphController>()->morphRenderer->materials.front();
    skin.flush = kDeepestFlush * Clamp01(colourChangeCount);
}

void PunchingBagMode::PressEvery(float seconds) {
    // Without this the old loop would go on punching beside the new one.
    inputRoutine.Stop();
    inputRoutine = StartCoroutine(PressButton(seconds));
}

Routine PunchingBagMode::PressButton(float time) {
    for (;;) {
        co_await RealSeconds(time);
        if (!Vexa::GetPlayer1Controller()) co_return Log::Error("Player1Controller is null.");
        // The fight can end a tick before the mode goes, when the world is rebuilt: an end, not a fault.
        if (!Vexa::p1ControlsScript) co_return Log::Warning("Player1ControlsScript is null.");
        // Punching on behind a cutscene could earn the next level-up before this one has been answered.
        if (GameConstants::InCutscene) continue;
        Vexa::GetPlayer1Controller()->PressButton(ButtonPress::Button1);
        for (const int gauge : {0, 2, 3}) Vexa::p1ControlsScript->AddGauge(kGaugeGift, gauge);
    }
}

void PunchingBagMode::ShowAdForAutoClick() {
    Counter.ShowAdFor(PluginCallbackManager::PunchingBagAutoClicker, this);
}

void PunchingBagMode::ShowAdForVariation() {
    Counter.ShowAdFor(PluginCallbackManager::PunchingBagVariation, this);
}

void PunchingBagMode::AutoPunch() {
    Log::Info("reaching autoclick reward func");
    isAutoPunch = true;
    autoPunch->SetInteractable(false);
    // Takes the place of the idle loop: 21 seconds hold about 70 punches at this pace, against 10
    // at the idle one. `StopAutoPunch` brings the idle loop back.
    PressEvery(kAutoPeriod);
    StartCoroutine(StopAutoPunch());
    autoTapTimer->CountDown(kAutoSeconds);
}

// Waits in steps of one second instead of all 21 at once, to fill up the flush at each step.
Routine PunchingBagMode::StopAutoPunch() {
    for (int second = 0; second < kAutoSeconds; ++second) {
        colourChangeCount = kFullFlush;
        co_await RealSeconds(1);
    }
    autoTapTimer->Hide();
    isAutoPunch = false;
    autoPunch->SetInteractable(true);
    PressEvery(kIdlePeriod);
}

void PunchingBagMode::ChangeVariation() {
    // Granted before `Open`, as `OnShow` asks `OwnsVariation` which bag to put up.
    GrantVariation();
    Vexa::PlayPanelChangeSound();
    Open();
}

void PunchingBagMode::GoBack() {
    GameConstants::ArrowOn = false;
    // Undoes the mark that `OnShow` set on the station.
    if (PunchingController::instance) PunchingController::instance->isUsed = false;
    Ads::ShowInterstitial();
    Log::Info("checking the main menu delayed");
    Vexa::ReturnToSandbox();
}

// `ShowAdForAutoClick` passes this on as its callback, and it names the method that is the reward.
void PluginCallbackManager::PunchingBagAutoClicker() {
    Pay(&PunchingBagMode::AutoPunch, "RA_PunchingBagAutoClick");
}

void PluginCallbackManager::PunchingBagVariation() {
    Pay(&PunchingBagMode::ChangeVariation, "RA_PunchingBagChanged");
}

}  // namespace brawn
