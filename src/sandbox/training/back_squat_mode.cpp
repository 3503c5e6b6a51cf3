/*
 * Adds to the common training mode what squats and curls have of their own: a prop variation and
 * the first-visit lesson. While `Lesson()` is not null, `Update` counts frames of effort, opens
 * the upgrade cards at the 70th, and offers a free auto-tap once they are bought. The end of that
 * auto-tap points the player to the back button.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/profile/first_launch.h"
#include "framework/profile/game_constants.h"
#include "sandbox/stations/station_controllers.h"
#include "sandbox/stations/tutorial_exercise_controller.h"
#include "sandbox/training/exercises.h"

namespace brawn {
namespace {

constexpr int kFramesBeforeCardsLesson = 70;
constexpr float kFreeAutoTapSeconds = 10;
constexpr float kStrainingSpeed = 0.75f;

Tutorial_Exercise_Controller* Lesson() {
    return Tutorial_Exercise_Controller::instance.Get();
}

}  // namespace

void BackSquatMode::OnEnable() {
    TrainingMode::OnEnable();
    OfferVariationOnce();
}

void BackSquatMode::TakeEquipment() {
    if (OwnsVariation()) return AddPropGirls();
    ShowDefaultEquipment(true);
}

std::vector<Ref<GameObject>> BackSquatMode::VariationHolders() const {
    if (isBicepMode) return {Equipment().rightTrophyContainer, Equipment().leftTrophyContainer};
    return {Equipment().girlPropContainer};
}

void BackSquatMode::AddPropGirls() {
    ShowDefaultEquipment(false);
    for (const Ref<GameObject>& holder : VariationHolders()) {
        // A holder that already has a prop is left alone, so a repeated call does not stack a
        // second one on it.
        if (holder->ChildCount() == 0) holder->AddChild(isBicepMode ? trophyProp : propGirls);
    }
    GrantVariation();
}

bool BackSquatMode::IsStraining() const {
    return AnimatorSpeed() > kStrainingSpeed;
}

void BackSquatMode::OnCameraArrived() {
    if (!Lesson()) return TrainingMode::OnCameraArrived();
    FingerTutortial->SetActive(punches_ < kFramesBeforeCardsLesson);
    Lesson()->backButton = BackButton;
    Lesson()->BackButtonCanvas = btnCanvas;
}

void BackSquatMode::Update() {
    TrainingMode::Update();
    if (!Lesson()) return;
    // Counts frames with effort left, not taps. Testing for equality makes the step run once,
    // though the count goes on.
    if (taps_.IsWorking() && ++punches_ == kFramesBeforeCardsLesson) {
        FingerTutortial->SetActive(false);
        Lesson()->Owner().SetActive(true);
        // This ends by hiding the bubble, so the line above shows it only for the length of the
        // call.
        Lesson()->onButtonClick();
    }
    if (Lesson()->Upgraded && !Lesson()->AutoTapped) {
        Tutorial->SetActive(true);
        TutorialAutoPunch->SetActive(true);
    }
}

void BackSquatMode::TurtoialAutoClick() {
    // Must be set, or `Update` would bring the dim and the button back on the next frame.
    if (Lesson()) Lesson()->AutoTapped = true;
    TutorialAutoPunch->SetActive(false);
    Tutorial->SetActive(false);
    autoPunch->Owner().SetActive(true);
    isFreeAutoTap_ = true;
    StartAutoTap(kFreeAutoTapSeconds);
}

void BackSquatMode::OnAutoTapEnded() {
    if (!isFreeAutoTap_) return TrainingMode::OnAutoTapEnded();
    // `TapModel::StartAutoTap` loads 21 s of effort but the free run lasts 10, so the rest has to
    // be dropped here.
    taps_.Rest();
    if (!Lesson()) return;
    Tutorial->SetActive(true);
    Lesson()->ChangeInteractable1();
    Finger->SetActive(true);
}

void BackSquatMode::ExitSquatsGamemode() {
    Exit(GameConstants::GetPref(kTutorialPlayedKey) > 1);
}

void BackSquatMode::HandBack() {
    ShowDefaultEquipment(false);
    for (const Ref<GameObject>& holder : VariationHolders()) {
        for (GameObject* prop : holder->Children()) Destroy(prop);
    }
    // The walk out destroys the running mode's object, so the props are cleared first.
    if (isBicepMode) return DumbellController::instance->ExitGameModeDumbell();
    SquatsController::instance->ExitGameModeSquats();
}

void PluginCallbackManager::AutoClicker() {
    Pay(&TrainingMode::AutoPunch, "RA_GymAutoClick");
}

}  // namespace brawn
