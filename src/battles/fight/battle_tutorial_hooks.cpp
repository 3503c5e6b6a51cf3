// What the first-fight tutorial asks of the HUD at the punching bag.

#include "battles/fight/default_battle_gui.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/widgets/upgrade_button.h"
#include "meta/home/default_main_menu.h"
#include "meta/upgrades/character_update_system.h"

namespace brawn {

namespace {

using Cards = CharacterUpdateSystem;

constexpr UpgradeCard Cards::*kStatCards[] = {&Cards::staminaData, &Cards::incomeData, &Cards::damageData};
constexpr float kFingerDelay = 0.5f;
/// How far the bubble, and its tail within it, move to stand over a side card.
constexpr float kBubbleReach = 200;
constexpr float kTailReach = 140;

Cards* HomeCards() {
    return DefaultMainMenu::instance ? DefaultMainMenu::instance->UpdateButtons->Get<Cards>() : nullptr;
}

}  // namespace

void DefaultBattleGUI::ShowTutorialMainMenu() {
    mainMenuGUI->SetActive(true);
    playButton->SetActive(false);
    kitButton->SetActive(false);
    tutorialObj->SetActive(true);
    Cards* cards = HomeCards();
    if (!cards) return;
    cards->Owner().SetActive(true);
    for (const auto stat : kStatCards) {
        const UpgradeCard& card = cards->*stat;
        card.UpdateButton->button->SetInteractable(card.GetTitleValue() == 1);
    }
}

void DefaultBattleGUI::PointAtCard(UpgradeCard Cards::*card) {
    updateText->SetActive(card != nullptr);
    // The cards run power, income, stamina from the left.
    const float side = card == &Cards::damageData ? -1 : card == &Cards::staminaData ? 1 : 0;
    updateText->Get<RectTransform>()->anchoredPosition.x = side * kBubbleReach;
    updateText->Child(0).SetLocalPosition({side * kTailReach, 0, 0});
    Cards* cards = HomeCards();
    if (!cards) return;
    // The card stays the home screen's, which outlives this HUD, and is only drawn over the dim.
    for (const auto stat : kStatCards) {
        UpgradeButton& button = *(cards->*stat).UpdateButton;
        Canvas& layer = button.Owner().GetOrAdd<Canvas>();
        layer.sortingOrder = tutorialObj->Get<Canvas>()->sortingOrder + 1;
        layer.overrideSorting = stat == card;
        button.finger->SetActive(stat == card);
    }
}

void DefaultBattleGUI::ShowStaminaTutorial() {
    PointAtCard(&Cards::staminaData);
}

void DefaultBattleGUI::ShowIncomeCard() {
    PointAtCard(&Cards::incomeData);
}

void DefaultBattleGUI::ShowPowerCard() {
    PointAtCard(&Cards::damageData);
}

void DefaultBattleGUI::ShowFightButton() {
    PointAtCard(nullptr);
    playButton->SetActive(true);
    kitButton->SetActive(true);
    Invoke([this] { playBtnFinger->SetActive(true); }, kFingerDelay);
    Log::Info("fight GUI condition called");
}

void DefaultBattleGUI::HideUpdateTutorial() {
    PointAtCard(nullptr);
    tutorialObj->SetActive(false);
    if (Cards* cards = HomeCards()) cards->UpdateBtns();
}

}  // namespace brawn
