#include "battles/tutorial/default_game_tutorial.h"

#include "battles/fight/default_battle_gui.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/gym/gym_modes.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "framework/world/touch_controls.h"

namespace brawn {
namespace {

/// The lesson is over for good at this value of the profile's `Tutorial`.
constexpr int kTutorialDone = 2;
/// Read by the app-open ads, which hold back until a first fight has been played.
constexpr const char* kAppOpenKey = "AppOpenCheck_";

constexpr int kHideTappingPointerAt = 4;
constexpr int kTapsToEnd = 5;
/// At the bag the taps go on until they have earned the price of a card.
constexpr int kCoinsForCards = 300;
constexpr float kCardPointDelay = 0.3f;
constexpr float kEndDelay = 0.5f;
constexpr float kOpponentMoveDelay = 2;
constexpr float kGaugeGainStop = 1;
constexpr int kLastSwipeStep = 3;

bool InGym() {
    return Vexa::gamePlay == GamePlay::MainMenu;
}

int Level(integerPref stat) {
    return GameConstants::GetIntPref(stat);
}

}  // namespace

void DefaultGameTutorial::TouchData::TutorialActivate(bool on) const {
    if (tutorialPointer) tutorialPointer->SetActive(on);
}

void DefaultGameTutorial::ButtonsData::TutorialActivate(bool on) const {
    if (tutorialPointer) tutorialPointer->SetActive(on);
}

bool DefaultGameTutorial::IsDue() {
    if (GameConstants::GetIntPref(integerPref::Tutorial) == kTutorialDone) return false;
    if (InGym()) return Vexa::gymModes && Vexa::gymModes->isPunchingBag;
    return Vexa::gamePlay == GamePlay::VersusMode && Vexa::gameMode != GameMode::ChallengeMode;
}

void DefaultGameTutorial::StartTutorialFight() {
    if (!Match::HasCast(GamePlay::VersusMode)) return Log::Error("There is nobody to fight.");
    GameConstants::SetIntPref(integerPref::Tutorial, 0);
    Match::StartFight();
}

DefaultBattleGUI* DefaultGameTutorial::Hud() {
    return Vexa::battleGUI ? Vexa::battleGUI->Owner().Get<DefaultBattleGUI>() : nullptr;
}

void DefaultGameTutorial::Start() {
    fightBtnShown = false;
    CheckCardUpdates();
    if (IsFightBtnCondition()) {
        // Nothing is left to teach at the bag but the way to the fight.
        isTouchTutorial = false;
        ShowFightButton();
    } else {
        StartTapTutorial();
    }
}

void DefaultGameTutorial::CheckCardUpdates() {
    staminaCardShown = Level(integerPref::Stamina_Level_) > 1;
    incomeCardShown = Level(integerPref::Income_Level_) > 1;
    powerCardShown = Level(integerPref::Power_Level_) > 1;
}

bool DefaultGameTutorial::IsFightBtnCondition() const {
    return powerCardShown && InGym() && !fightBtnShown;
}

void DefaultGameTutorial::ShowFightButton() {
    DefaultBattleGUI* hud = Hud();
    if (!hud) return;
    hud->ShowTutorialMainMenu();
    StopAllCoroutines();
    hud->ShowFightButton();
    fightBtnShown = true;
    if (fightButtonLine) fightButtonLine->SetActive(true);
    Vexa::PlayPopUpSound();
}

void DefaultGameTutorial::StartTapTutorial() {
    Log::Info("reaching tap start");
    Vexa::config.lockInputs = false;
    // Inputs are open from now on, and the opponent must not take that as the bell.
    SetOpponentAI(false);
    isTouchTutorial = true;
    // The taps are the fight pad's, which lies on the rig.
    TouchControls::instance->Owner().SetActive(true);
    if (pauseButton) pauseButton->SetActive(false);
    touchCount = 0;
    if (touchNum < std::ssize(touchData)) touchData[touchNum].TutorialActivate(true);
    Vexa::PlayPopUpSound();
}

bool DefaultGameTutorial::Tapped() {
    if (Input::KeyUp(touchCode)) return true;
    if (Input::PointerDown()) landedOnUi_ = EventSystem::IsPointerOverUi();
    return Input::PointerUp() && !landedOnUi_;
}

void DefaultGameTutorial::Update() {
    if (isTouchTutorial && Tapped()) {
        Vexa::config.lockInputs = Vexa::config.lockMovements = false;
        Vexa::SetCPU(2, false);
        ++touchCount;
        if (touchCount == 1) NextTouch();
        if (touchCount >= kHideTappingPointerAt && tappingPointer) tappingPointer->SetActive(false);
        if (touchCount >= kTapsToEnd) EndTaps();
    }

    // One card at a time, the first in order that is still to be bought: a card bought before the coach
    // dimmed the bag is passed over. Two steps asked for at once would each cut the other's short on every
    // frame, and no card would come up over the dim. The fight button is the last step.
    if (!isTouchTutorial && InGym() && !fightBtnShown) {
        if (!staminaCardShown) {
            StartCardStep(&DefaultGameTutorial::ShowStaminaCard);
        } else if (!incomeCardShown) {
            StartCardStep(&DefaultGameTutorial::ShowIncomeCard);
        } else if (!powerCardShown) {
            StartCardStep(&DefaultGameTutorial::ShowPowerCard);
        }
    }

    if (IsFightBtnCondition()) ShowFightButton();
    CheckCardUpdates();
}

void DefaultGameTutorial::StartCardStep(Routine (DefaultGameTutorial::*step)()) {
    DefaultBattleGUI* hud = Hud();
    if (!hud) return;
    // The home screen puts its cards away by itself at the bag, so they are brought back on every frame.
    hud->ShowTutorialMainMenu();
    if (cardStep_ && cardStepShown_ == step) return;
    if (cardStepShown_ != step) Vexa::PlayPopUpSound();
    cardStep_.Stop();
    cardStepShown_ = step;
    cardStep_ = StartCoroutine((this->*step)());
}

Routine DefaultGameTutorial::ShowStaminaCard() {
    co_await Seconds(kCardPointDelay);
    if (DefaultBattleGUI* hud = Hud()) hud->ShowStaminaTutorial();
}

Routine DefaultGameTutorial::ShowIncomeCard() {
    co_await Seconds(kCardPointDelay);
    if (DefaultBattleGUI* hud = Hud()) hud->ShowIncomeCard();
}

Routine DefaultGameTutorial::ShowPowerCard() {
    co_await Seconds(kCardPointDelay);
    if (DefaultBattleGUI* hud = Hud()) hud->ShowPowerCard();
}

void DefaultGameTutorial::NextTouch() {
    touchData.at(0).TutorialActivate(false);
    touchData.at(1).TutorialActivate(true);
    if (tappingPointer) tappingPointer->SetActive(true);
    Vexa::PlayPopUpSound();
}

void DefaultGameTutorial::EndTaps() {
    if (InGym() && GameConstants::GetIntPref(integerPref::Coins) < kCoinsForCards) return;
    touchData.at(1).TutorialActivate(false);
    if (tappingPointer) tappingPointer->SetActive(false);
    isTouchTutorial = false;
    if (Vexa::gamePlay == GamePlay::VersusMode) StartCoroutine(EndTutorial());
}

Routine DefaultGameTutorial::EndTutorial() {
    isTouchTutorial = false;
    Vexa::ShowAlertMessage("Tutorial Ended");
    Vexa::PlayRewardButtonSound();
    co_await Seconds(kEndDelay);
    if (pauseButton) pauseButton->SetActive(true);
    SetOpponentAI(true);
    GameConstants::SetIntPref(integerPref::Tutorial, kTutorialDone);
    GameConstants::SetPref(kAppOpenKey, 1);
    GameConstants::isTutorial = false;
    // The fight's own call comes where the lesson's farewell stands, which has been read by now.
    Vexa::ClearAlertMessages();
    if (DefaultBattleGUI* hud = Hud()) hud->StartFight();
    DisableScript();
}

void DefaultGameTutorial::StartSwipes() {
    if (std::ssize(touchData) > 1) touchData[1].TutorialActivate(false);
    isTouchTutorial = false;
    isSwipeTutorial = true;
    if (buttonNumber < std::ssize(buttonsData)) buttonsData[buttonNumber].TutorialActivate(true);
}

void DefaultGameTutorial::NextButton() {
    if (buttonNumber < std::ssize(buttonsData) - 1) {
        buttonsData[buttonNumber].TutorialActivate(false);
        buttonsData[++buttonNumber].TutorialActivate(true);
    }
    if (buttonNumber == kLastSwipeStep) {
        isSwipeTutorial = false;
        StartCoroutine(PlayMove());
    }
    Log::Info("swipe step {}", buttonNumber);
}

Routine DefaultGameTutorial::PlayMove() {
    co_await Seconds(kOpponentMoveDelay);
    const Ref<ControlsScript> opponent = Vexa::GetControlsScript(2);
    if (opponent) opponent->CastMove(Vexa::config.moveSet.Find(oppMove));
}

Routine DefaultGameTutorial::StopGaugeGain() {
    co_await Seconds(kGaugeGainStop);
    const Ref<ControlsScript> local = Vexa::GetLocalPlayerControlScript();
    if (local) local->ResetDrainStatus(false);
}

}  // namespace brawn
