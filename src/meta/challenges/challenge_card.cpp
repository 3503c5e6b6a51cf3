/*
 * Shows one challenge as locked or open and, when an open card is tapped, puts its fighters and
 * conditions into Vexa for the fight. Start compares the saved level with the card's number, and
 * ManageLock swaps the tap handler to match.
 */
#include "meta/challenges/challenge_card.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/challenges/challenges_menu.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {

void ChallangeCard::Start() {
    currentLevel = GameConstants::GetIntPref(integerPref::Current_Challanges);
    // A saved level of 2 opens cards 0, 1 and 2, which are labelled 1, 2 and 3.
    IsLocked(currentLevel < cardNo);
}

void ChallangeCard::IsLocked(bool locked) {
    isLocked = locked;
    ManageLock(locked);
}

void ChallangeCard::ManageLock(bool locked) {
    lockImage->SetActive(locked);
    Button& button = *Owner().Get<Button>();
    // The lock can be set more than once, so the old handler goes first; otherwise a tap would run
    // both.
    button.RemoveAllListeners();
    cardNoText->text = std::to_string(cardNo + 1);
    if (locked) {
        button.AddListener("LevelLocked", *this, &ChallangeCard::LevelLocked);
    } else {
        button.AddListener("ClickButton", [self = Ref<ChallangeCard>{*this}] {
            if (self) self->ClickButton(self->cardNo);
        });
    }
}

void ChallangeCard::LevelLocked() {
    Vexa::ShowAlertMessage("Level Locked");
}

void ChallangeCard::ClickButton(int levelNo) {
    challangeMenu->ShowScroll(challangesInfo);
    Vexa::SetPlayer1(player);
    Vexa::SetPlayer2(opponent);
    // Emptied so that the conditions of a card tapped earlier do not carry over into this fight.
    Vexa::challangeType.clear();
    GameAnalyticsManager::ChalangesAnalytics(levelNo, ChallangesStates::Chalange_Started);
    Vexa::challangeType.insert(Vexa::challangeType.end(), challangesInfo.begin(), challangesInfo.end());
    if (auto* list = dynamic_cast<DefaultChallangesMenu*>(challangeMenu.Get())) list->ShowChallenge(*this);
}

}  // namespace brawn
