/*
 * Pays out a won battle and moves the league on. OnShow works out the reward and records it as
 * owed; the player then claims it plainly, or stops the meter and asks for a video. Claim goes
 * straight to Next, while the video path runs through VideoWatched, which celebrates, and a
 * delayed MultiplyAfterAd, which pays. adwatched is set by whichever of Claim and VideoWatched
 * comes first and shuts out the other, and both paths end in Next.
 */
#include "meta/after_battle/win_screen.h"

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/profile/owed_reward.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/flying_coins.h"
#include "meta/after_battle/summary_meter.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

using WinScreen = DefaultVersusModeAfterBattleScreen;

constexpr int kRepetitionsPerLeagueLevel = 10;
constexpr int kWinsPerRatePrompt = 2;
constexpr int kFlyingCoinsPerMultiple = 8;

}  // namespace

int WinReward() {
    // An income of 20 at league level 3 gives 20 * 30 = 600.
    return SaturatingMultiply(GameConstants::GetIncome(),
                              GameConstants::GetCurrentLeagueLevel() * kRepetitionsPerLeagueLevel);
}

void PluginCallbackManager::SummaryRewardMultiplier() {
    PayOnce(&WinScreen::VideoWatched, "RA_SummaryMeterUsed");
}

void PluginCallbackManager::DoubleRewardMapMode() {
    WinScreen* screen = Armed<WinScreen>();
    if (!screen) return;
    GameAnalyticsManager::SummaryMenuConversion("Claim_Rewarded");
    GameConstants::currentReward = SaturatingMultiply(GameConstants::currentReward, 2);
    screen->MultiplyAfterAd();
}

void WinScreen::OnShow() {
    Ads::SwapToCollapsibleBanner();
    GameConstants::ArrowOn = false;
    VersusModeAfterBattleScreen::OnShow();
    if (++GameConstants::winCounter % kWinsPerRatePrompt == 0) Ads::PromptRateMenu();
    GameConstants::AddToIntPref(integerPref::TotalWins, 1);
    SetRewards();
    OwedReward::Owe(GameConstants::currentReward);
    rewardTxt->text = std::to_string(GameConstants::currentReward) + " IS ENOUGH!";
    purse.label->text = GameConstants::GetCoins();
    Present(true);
    confetti->Burst();
}

void WinScreen::DoFixedUpdate(const StepInputs& inputs) {
    VexaScreenExtensions::DefaultNavigationSystem(*this, inputs, keySounds, [this] { OnBackBtn(); });
}

void WinScreen::OnBackBtn() {
    // NoThanks is off while a video is awaited, so the back button does nothing then.
    if (NoThanks->IsInteractable()) Claim();
}

void WinScreen::SetRewards() {
    GameConstants::currentReward = WinReward();
}

void WinScreen::Claim() {
    SetButtonsInteractable(false);
    if (std::exchange(adwatched, true)) return;
    Ads::ShowInterstitial();
    GameAnalyticsManager::SummaryMenuConversion("Claim");
    Vexa::PlayPopButtonSound();
    Next();
}

void WinScreen::Claim2X() {
    // A pending MultiplyAfterAd means that a video is already being waited for, so a second tap
    // must not ask again.
    if (adwatched || IsInvoking(&WinScreen::MultiplyAfterAd)) return;
    SetButtonsInteractable(false);
    multiplierMeter->StopMovement();
    // If no video has been watched when the wait ends, MultiplyAfterAd turns the buttons on again.
    Invoke(&WinScreen::MultiplyAfterAd, kVideoWaitSeconds);
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::SummaryRewardMultiplier, this);
}

void WinScreen::VideoWatched() {
    // Claim sets the same flag, so this drops both a repeated call and a video that ends after the
    // plain claim.
    if (std::exchange(adwatched, true)) return;
    // A video that was slow to start ends after the wait, and nothing else would ever pay or leave.
    if (!IsInvoking(&WinScreen::MultiplyAfterAd)) Invoke(&WinScreen::MultiplyAfterAd, kVideoWaitSeconds);
    ShowJackpot();
}

void WinScreen::MultiplyAfterAd() {
    if (!adwatched) return SetButtonsInteractable(true);
    Vexa::PlayRewardButtonSound();
    multiplierMeter->GetRewardMultiplyer();
    Next();
}

void WinScreen::Next() {
    // A MultiplyAfterAd that is still pending must not run after this, or it would multiply and
    // pay again.
    CancelInvoke();
    OwedReward::Pay(GameConstants::currentReward);
    UpdateLevelConditions();
    ++GameConstants::totalWins;
    Vexa::ReturnToSandbox();
}

void WinScreen::UpdateLevelConditions() {
    ++GameConstants::currentLevel;
    const CharacterInfo* beaten = Vexa::GetPlayer2();
    // A final boss changes the league and skips the step up in league level; a tier boss takes
    // that step without adding to TierWins. With no player 2 the win counts as an ordinary one.
    if (beaten && beaten->isFinalBoss) return GameConstants::ChangeLeague();
    if (!beaten || !beaten->isTierBoss) {
        GameConstants::AddToIntPref(integerPref::TierWins, 1);
        Log::Info("{}", GameConstants::GetIntPref(integerPref::TierWins));
    }
    GameConstants::IncreaseLeagueLevel();
}

void WinScreen::SetButtonsInteractable(bool on) {
    RewardedAd->SetInteractable(on);
    NoThanks->SetInteractable(on);
}

void WinScreen::ShowJackpot() {
    const int multiplier = multiplierMeter->multiplierValue;
    const int prize = SaturatingMultiply(GameConstants::currentReward, multiplier);
    // Owe is called again with the multiplied prize, before Next makes the payment.
    OwedReward::Owe(prize);
    RewardedAd->Owner().SetActive(false);
    NoThanks->Owner().SetActive(false);
    jackpot.label->text = "+" + std::to_string(prize);
    jackpot->SetActive(true);
    confetti->Burst();
    Vexa::PlayCheer();

    // Next has not paid yet, so this is the purse without the prize. With 1000 coins and a prize
    // of 500, the label shows 1250 when half has landed.
    const std::int64_t before = GameConstants::GetIntPref(integerPref::Coins);
    FlyCoins(Owner(), *jackpot.root, purse.icon->Owner(), kFlyingCoinsPerMultiple * multiplier,
             [this, before, prize](float landed) {
                 purse.label->text =
                     GameConstants::FormatCoins(before + std::llround(double{landed} * prize));
                 // Ends a punch still running from an earlier landing before the next one starts.
                 Tween::KillAll(*purse.root);
                 Tween::PunchScale(*purse.root, 0.2f, 0.25f);
             });
}

}  // namespace brawn
