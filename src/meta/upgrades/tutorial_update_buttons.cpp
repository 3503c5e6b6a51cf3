/*
 * Guides the player over the three stat cards by leaving one tappable at a time, with a finger on
 * it and a bubble of advice. It starts with all three blocked, and callers then move it from card
 * to card. It leaves when told to end, or as soon as the exercise tutorial is gone.
 */
#include "meta/upgrades/tutorial_update_buttons.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/widgets/upgrade_button.h"
#include "sandbox/stations/tutorial_exercise_controller.h"

namespace brawn {

void Tutorial_Update_Buttons::Awake() {
    // The newest tutorial takes over the instance, and the one it replaces is destroyed.
    Destroy(Ref<Component>{std::exchange(instance, *this)});
    // Null matches none of the cards, so all three are blocked and the bubble stays hidden.
    PointAt(nullptr, "");
}

void Tutorial_Update_Buttons::UpgradePower() {
    PointAt(Power, "Buy <color=#FF4D5E>Power</color> to hit harder and grow faster!");
}

void Tutorial_Update_Buttons::UpgradeIncome() {
    PointAt(Income, "<color=#E08A00>Income</color> makes every lift pay more!");
}

void Tutorial_Update_Buttons::UpgradeStamina() {
    PointAt(Stamina, "<color=#1C8FE0>Stamina</color> keeps you going for longer!");
}

void Tutorial_Update_Buttons::EndUpgradeButtonsTutorial() {
    if (Tutorial_Exercise_Controller::instance) Tutorial_Exercise_Controller::instance->Upgraded = true;
    Leave();
}

void Tutorial_Update_Buttons::Update() {
    if (!Tutorial_Exercise_Controller::instance) Leave();
}

void Tutorial_Update_Buttons::OnDestroy() {
    FreeCards();
}

void Tutorial_Update_Buttons::PointAt(Ref<UpgradeButton> chosen, const char* words) {
    for (const Ref<UpgradeButton>& card : {Power, Income, Stamina}) {
        card->button->SetInteractable(card == chosen);
        card->finger->SetActive(card == chosen);
    }
    advice->text = words;

    // The bubble turns its tail to the card and, shown afresh, pops.
    constexpr float kTailReach = 290;
    // Power puts the tail at x = -290, Income at 0 and Stamina at 290.
    const float side = chosen == Power ? -1 : chosen == Stamina ? 1 : 0;
    GameObject& bubble = *advice->Owner().Parent();
    bubble.Child(0).SetLocalPosition({side * kTailReach, 0, 0});
    bubble.SetActive(false).SetActive(bool{chosen});
}

void Tutorial_Update_Buttons::FreeCards() {
    for (const Ref<UpgradeButton>& card : {Power, Income, Stamina}) {
        // A card may already be gone when the scene is torn down, and OnDestroy comes through here
        // too.
        if (!card) continue;
        card->button->SetInteractable(true);
        card->finger->SetActive(false);
    }
}

void Tutorial_Update_Buttons::Leave() {
    FreeCards();
    Owner().SetActive(false);
    Destroy(Ref<Component>{*this});
}

}  // namespace brawn
