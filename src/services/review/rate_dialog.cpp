/*
 * Drives two dialogs that set the time scale to 0 in Start and hold the game there until a button
 * sets it back to 1 and destroys the dialog's object. In the star dialog a star must be clicked
 * first, because that sets the index and enables the rate button.
 */
#include "services/review/rate_dialog.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ad_controller.h"
#include "services/review/inapp_review_manager.h"

namespace brawn {
namespace {

// Stars count from 0, so 3 is the fourth star.
constexpr int kFirstHighStar = 3;
constexpr float kNoticeTimerRate = 1.2f;

void ResumeAndClose(Component& dialog) {
    Time::SetScale(1);
    Destroy(dialog.Owner());
}

}  // namespace

void NativeAndroidRateDialogListener::Start() {
    Time::SetScale(0);
    rateButton->SetInteractable(false);
    title->text = "Enjoying " + Platform::Publisher().productName;
}

void NativeAndroidRateDialogListener::starsClicked(Ref<GameObject> starIndex) {
    index = std::stoi(starIndex->name);
    // With index 2, stars 0 to 2 turn active and the rest passive, so a lower second choice also
    // clears the higher stars.
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->sprite = star <= index ? activeStar : passiveStar;
    rateButton->SetInteractable(true);
    if (index >= kFirstHighStar) finalPanel->SetActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    if (index >= kFirstHighStar) {
        if (AdController::instance) AdController::instance->iapInstance->showRateMenu();
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    ResumeAndClose(*this);
}

void IOSRateMenuSupportManager::Start() {
    Time::SetScale(0);
    txt_Loading->Owner().SetActive(true);
    txt_Ok->Owner().SetActive(false);
}

void IOSRateMenuSupportManager::Update() {
    Time::SetScale(0);
    // The step is a constant, so the countdown goes on while the time scale is 0. From 1 it takes
    // about 0.83 of summed ticks (1 / 1.2).
    if (timer >= 0) {
        timer -= kNoticeTimerRate * Time::kTick;
        return;
    }
    txt_Loading->Owner().SetActive(false);
    txt_Ok->Owner().SetActive(true);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    // It lives to the end of the tick, and one more frame would stop the game again for good.
    SetEnabled(false);
    ResumeAndClose(*this);
}

}  // namespace brawn
