/*
 * Fills the challenge menu's scroll with one line per condition, starts a versus match in
 * challenge mode, and clears the summary each time it is shown.
 */
#include "framework/screens/challenge_screens.h"

#include "engine/ui/text.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

void Empty(GameObject& container) {
    for (GameObject* line : container.Children()) DestroyImmediate(line);
}

}  // namespace

void ChallangesMenu::ShowScroll(const std::vector<ChallangeInfo>& challangeInfo) {
    challangeScroll->SetActive(true);
    // Lines from the last challenge shown would otherwise stay above the new ones.
    Empty(*messageContainer);
    for (const ChallangeInfo& condition : challangeInfo) {
        messageContainer->AddChild(textTemplate).GetInChildren<Text>()->text = condition.message;
    }
}

void ChallangesMenu::HideScroll() {
    challangeScroll->SetActive(false);
}

void ChallangesMenu::StartVersusMenu() {
    // `BattleGUI` opens challenges only in this mode, so it must be set before the match starts.
    Vexa::gameMode = GameMode::Challanges;
    Vexa::SetCPU(2, true);
    Vexa::StartVersusMenu();
}

void ChallangesModeSummary::SetupUI() {
    Empty(*messageContainer);
}

void ChallangesModeSummary::OnShow() {
    VexaScreen::OnShow();
    SetupUI();
}

}  // namespace brawn
