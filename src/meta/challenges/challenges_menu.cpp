/*
 * Runs the list of challenges: it opens at the page of the current challenge, fills in the window
 * of conditions for a card and starts the fight from there. ShowChallenge records the card in the
 * static playedCard, and Fight does nothing until that is set. The rows of conditions fill
 * themselves in, with the goal before a fight or the outcome after it.
 */
#include "meta/challenges/challenges_menu.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/style.h"
#include "framework/widgets/portrait.h"
#include "meta/challenges/challenge_card.h"
#include "meta/challenges/challenge_list.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

constexpr int kAvatarPixels = 256;

}  // namespace

void DefaultChallangesMenu::OnShow() {
    ChallangesMenu::OnShow();
    GameConstants::InactiveinSandbox = false;
    HideScroll();
    // Whole division gives the page: with 7 passed and 5 a page, 7 / 5 is page 1, the second one.
    const int page = GameConstants::GetIntPref(integerPref::Current_Challanges) / challangesPerRegion;
    magnaticScrollRect->GoToPage(page, false);
}

void DefaultChallangesMenu::OnBackBtn() {
    // CloseScroll plays the sound itself, so returning here keeps it from playing twice.
    if (challangeScroll->IsActive()) return CloseScroll();
    Vexa::PlayPanelChangeSound();
    ChallangesMenu::OnBackBtn();
}

void DefaultChallangesMenu::ShowChallenge(const ChallangeCard& card) {
    playedCard = card.cardNo;
    scrollTitle->text = "Challenge " + std::to_string(card.cardNo + 1);
    ShowPortrait(*playerAvatar, card.player, kAvatarPixels);
    ShowPortrait(*opponentAvatar, card.opponent, kAvatarPixels);
    opponentName->text = card.opponent.characterName;
    const auto rows = messageContainer->Children();
    // Stops at the shorter of the two lists, so spare rows or conditions are left alone.
    for (std::size_t i = 0; i < rows.size() && i < card.challangesInfo.size(); ++i) {
        if (auto* row = rows[i]->Get<ConditionRow>()) row->Show(card.challangesInfo[i]);
    }
    Vexa::PlayPopUpSound();
}

void DefaultChallangesMenu::Fight() {
    // A second tap would tear the world down twice.
    if (playedCard < 0 || std::exchange(starting_, true)) return;
    GameConstants::ArrowOn = false;
    Ads::ShowInterstitial();
    // The fighters meet on the podiums; the stage's cutscene then tears the town down and starts the fight.
    StartVersusMenu();
}

void DefaultChallangesMenu::CloseScroll() {
    Vexa::PlayPanelChangeSound();
    HideScroll();
}

void DefaultChallangesMenu::NextPage() {
    Vexa::PlayPanelChangeSound();
    magnaticScrollRect->GoToPage(magnaticScrollRect->Page() + 1);
}

void DefaultChallangesMenu::PreviousPage() {
    Vexa::PlayPanelChangeSound();
    magnaticScrollRect->GoToPage(magnaticScrollRect->Page() - 1);
}

void ConditionRow::Show(const ChallangeInfo& condition) {
    icon->sprite = kit::IconSprite(ChallengeIcon(condition.challangeType));
    const int wanted = ChallengeGoal(condition);
    goal->text = condition.challangeType == ChallangesType::Timer ? std::to_string(wanted) + "s"
                                                                  : "x" + std::to_string(wanted);
}

// Only for rows built with marks, since it uses `missed` and `met` without a check.
void ConditionRow::ShowOutcome(const ChallangeInfo& condition) {
    icon->sprite = kit::IconSprite(ChallengeIcon(condition.challangeType));
    message->text = condition.message;
    goal->Owner().SetActive(false);
    missed->SetActive(!condition.status);
    met->SetActive(condition.status);
}

}  // namespace brawn
