#include "framework/gym/gym_modes.h"

#include "engine/ui/canvas.h"
#include "framework/profile/game_constants.h"
#include "framework/sorting_order.h"

namespace brawn {
namespace {

constexpr const char* kOwnedKey = "Prop";
constexpr const char* kOfferedKey = "VariationPopWasShown";
constexpr int kWinsForVariations = 2;
constexpr float kPopUpDelay = 3;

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
    co_await Seconds(kPopUpDelay);
    btnCanvas->sortingOrder = sorting::kHub + 1;
    if (IsOfferDue()) ShowOffer(*variationPopUp, true);
}

}  // namespace brawn
