#include "framework/gym/gym_modes.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "framework/profile/game_constants.h"
#include "framework/sorting_order.h"

namespace brawn {
namespace {

constexpr const char* kOwnedKey = "Prop";
constexpr const char* kOfferedKey = "VariationPopWasShown";
constexpr int kWinsForVariations = 2;
constexpr float kPopUpDelay = 3;
/// The offer waits for a pause this long in the tapping, so that it never comes up under a finger mid-set.
constexpr float kStillBeforeOffer = 1;

bool HasComeFarEnough() {
    return GameConstants::GetIntPref(integerPref::TierWins) >= kWinsForVariations;
}

/// While the offer is read, no idle ad counts down behind it.
void ShowOffer(GameObject& popUp, bool shown) {
    popUp.SetActive(shown);
    GameConstants::InactiveinSandbox = !shown;
}

}  // namespace

void GymModes::OnShow() {
    popUpButton->SetActive(HasComeFarEnough() && !OwnsVariation());
    btnCanvas->sortingOrder = sorting::kHub - 1;
}

void GymModes::TogglePopUpButton(bool toggle) {
    if (offerCard) offerCard->unasked = false;
    ShowOffer(*variationPopUp, toggle);
    GameConstants::SetPref(kOfferedKey + Name, 1);
}

bool GymModes::OwnsVariation() const {
    return GameConstants::GetPref(kOwnedKey + Name) != 0;
}

void GymModes::OfferVariationOnce() {
    if (HasComeFarEnough() && IsOfferDue()) StartCoroutine(ShowPopUp());
}

void GymModes::GrantVariation() {
    GameConstants::SetPref(kOwnedKey + Name, 1);
    TogglePopUpButton(false);
    popUpButton->SetActive(false);
}

bool GymModes::IsOfferDue() const {
    return !OwnsVariation() && GameConstants::GetPref(kOfferedKey + Name) == 0;
}

Routine GymModes::ShowPopUp() {
    for (float waited = 0, still = 0; waited < kPopUpDelay || still < kStillBeforeOffer;) {
        co_await NextFrame();
        waited += Time::DeltaTime();
        still = Input::PointerHeld() || Input::PointerDown() ? 0 : still + Time::DeltaTime();
    }
    btnCanvas->sortingOrder = sorting::kHub + 1;
    if (!IsOfferDue()) co_return;
    // The player came to train, and may only have paused: he is not looking for it.
    if (offerCard) offerCard->unasked = true;
    ShowOffer(*variationPopUp, true);
}

}  // namespace brawn
