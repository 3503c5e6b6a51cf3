/*
 * Closes a challenge with a screen for success or failure, both listing the conditions held in
 * Vexa::challangeType. A pass first raises the saved level and records the reward as owed, then
 * waits for a claim; the doubled claim goes through an armed video reward that changes
 * currentReward and calls the same Claim. Claim pays once, lets the coins fly and leaves for the
 * challenges list after a delay. A failure pays nothing and tells the player what was missed.
 */
#include "meta/challenges/challenge_summaries.h"

#include "engine/core/saturate.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/profile/owed_reward.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/flying_coins.h"
#include "framework/widgets/portrait.h"
#include "meta/after_battle/win_screen.h"
#include "meta/challenges/challenge_list.h"
#include "meta/challenges/challenges_menu.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

using Passed = DefaultChallangePassed;

constexpr int kAvatarPixels = 256;

/// Opens the next challenge when the newest one is passed.
void RaiseChallengeLevel() {
    const int played = DefaultChallangesMenu::playedCard;
    const int reached = GameConstants::GetIntPref(integerPref::Current_Challanges);
    const int last = static_cast<int>(ChallengeFights().size());
    // With ten challenges, passing card 3 at level 3 saves 4, passing card 1 again at level 3
    // changes nothing, and passing card 9 at level 9 saves 10, after which no pass changes the
    // level.
    if (played >= reached && reached < last) {
        GameConstants::SetIntPref(integerPref::Current_Challanges, std::min(played + 1, last));
    }
}

}  // namespace

void PluginCallbackManager::DoubleRewardChallanges() {
    Passed* screen = Armed<Passed>();
    if (!screen) return;
    extraScripts = nullptr;
    // Claim takes currentReward as its prize, so the doubling has to come first.
    GameConstants::currentReward = SaturatingMultiply(GameConstants::currentReward, 2);
    screen->Claim();
}

void ChallengeSummary::SetupUI() {
    ChallangesModeSummary::SetupUI();
    for (const ChallangeInfo& condition : Vexa::challangeType) {
        messageContainer->AddChild(textTemplate).Get<ConditionRow>()->ShowOutcome(condition);
    }
    // The fight may have taken its camera with it.
    if (!Camera::Current() && Vexa::mainCamera)
        Vexa::mainCamera->SetActive(true).Get<Camera>()->SetEnabled(true);
    sounds.Play();
}

void ChallengeSummary::ToChallenges() {
    Vexa::PlayPanelChangeSound();
    Vexa::EndGame();
    Vexa::StartChallangesMenu();
}

void ChallengeSummary::GoTrain() {
    Vexa::PlayPanelChangeSound();
    Vexa::ReturnToSandbox();
}

void ChallengeSummary::Begin(ChallangesStates outcome) {
    Ads::SwapToCollapsibleBanner();
    GameConstants::ArrowOn = false;
    GameAnalyticsManager::ChalangesAnalytics(DefaultChallangesMenu::playedCard, outcome);
}

void Passed::OnShow() {
    Begin(ChallangesStates::Chalange_Success);
    RaiseChallengeLevel();
    // Worked out before the base OnShow, since SetupUI prints currentReward on both reward labels.
    GameConstants::currentReward = WinReward();
    OwedReward::Owe(GameConstants::currentReward);
    ChallengeSummary::OnShow();
    confetti->Burst();
}

void Passed::SetupUI() {
    ChallengeSummary::SetupUI();
    if (const CharacterInfo* player = Vexa::GetPlayer1()) ShowPortrait(*playerAvater, *player, kAvatarPixels);
    if (const CharacterInfo* opponent = Vexa::GetPlayer2()) {
        ShowPortrait(*opponentAvatar, *opponent, kAvatarPixels);
        opponentName->text = opponent->characterName;
    }
    rewardTxt->text = std::to_string(GameConstants::currentReward);
    // This is a preview: currentReward itself is doubled when the video pays.
    rewardTxt2x->text = std::to_string(SaturatingMultiply(GameConstants::currentReward, 2));
    purse.label->text = GameConstants::GetCoins();
}

void Passed::OnBackBtn() {
    // After a claim the delayed ToChallenges already leaves the screen.
    if (!claimed_) Claim();
}

void Passed::Claim() {
    // The back button and the video reward both arrive here too, and the flag lets the first
    // caller through.
    if (std::exchange(claimed_, true)) return;
    claimButton->SetInteractable(false);
    claim2xButton->SetInteractable(false);
    const int prize = GameConstants::currentReward;
    // Read before Pay, because the label counts up from the old purse: 1000 coins and a prize of
    // 300 show 1150 when half has landed.
    const std::int64_t before = GameConstants::GetIntPref(integerPref::Coins);
    OwedReward::Pay(prize);
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    Vexa::PlayRewardButtonSound();
    confetti->Burst();
    FlyCoins(Owner(), claimButton->Owner(), purse.icon->Owner(), kFlyingCoins,
             [this, before, prize](float landed) {
                 purse.label->text =
                     GameConstants::FormatCoins(before + std::llround(double{landed} * prize));
             });
    Invoke(&Passed::ToChallenges, kLeaveSeconds);
}

void Passed::Claim2X() {
    if (claimed_) return;
    PluginCallbackManager::Arm(PluginCallbackManager::DoubleRewardChallanges, this);
}

void Passed::ShowRewardedVideo() {
    // While Counter is set, further taps ask for no other video.
    if (claimed_ || Counter) return;
    Counter.Set();
    Ads::ShowRewarded();
}

void DefaultChallangeFailed::OnShow() {
    Begin(ChallangesStates::Chalange_Failed);
    // A winner of 1 means that the player won the fight, so what failed was a condition.
    reason->text = GameConstants::winner == 1 ? "So close: a goal was missed!" : "Win the fight as well!";
    ChallengeSummary::OnShow();
}

void DefaultChallangeFailed::OnBackBtn() {
    ToChallenges();
}

}  // namespace brawn
