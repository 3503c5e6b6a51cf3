/*
 * Draws the calendar from what DailyRewards reports and plays out a claim. Both ways of taking a
 * gift note the day's number first, have DailyRewards pay, and hand that number to Celebrate,
 * which redraws the days and sends coins to the purse. shownDue_ holds the state last drawn, and
 * Update redraws once the clock has moved past it. After ClaimDailyReward the last coin to land
 * starts FadeOut, which ends by closing the panel.
 */
#include "meta/daily_rewards/daily_rewards_panel.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/palette.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/motion.h"
#include "framework/widgets/flying_coins.h"
#include "meta/daily_rewards/daily_rewards.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

/// After the last coin lands: long enough to see the purse fill and the tick on the day.
constexpr float kLingerSeconds = 0.8f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

// Reaches only an open calendar: with no instance, nothing is granted.
void PluginCallbackManager::NextDailyReward() {
    if (DailyRewardsPanel::instance) DailyRewardsPanel::instance->ClaimNextDay();
}

void DailyRewardsPanel::OnEnable() {
    instance = *this;
    GameConstants::InactiveinSandbox = false;
    Vexa::PlayPopUpSound();
    purse.label->text = GameConstants::GetCoins();
    Redraw();
}

// Leaves the panel fit to be opened again: a finished fade ends with alpha at 0 and taps off, and
// one cut short is killed here before it can close a later opening.
void DailyRewardsPanel::OnDisable() {
    if (instance.Get() == this) instance = nullptr;
    closeWhenHome_ = false;
    leaving_.Kill();
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.alpha = 1;
    group.interactable = true;
}

void DailyRewardsPanel::CloseDailyRewards() {
    GameConstants::InactiveinSandbox = true;
    Owner().SetActive(false);
}

void DailyRewardsPanel::Update() {
    if (DailyRewards::IsDue() != shownDue_) Redraw();
    if (shownDue_) return;
    // Rounded up, so that zero is not shown while part of a second remains: 3661.2 becomes 3662
    // and reads 01:01:02.
    const auto left = static_cast<std::int64_t>(std::ceil(DailyRewards::SecondsUntilDue()));
    countdown->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void DailyRewardsPanel::ClaimDailyReward() {
    // Read before the claim, which may move the count on: Celebrate needs the day that was paid.
    const int day = DailyRewards::NextDay();
    if (!DailyRewards::Claim()) return;
    GameAnalyticsManager::DailyRewardAnalytics(DailyRewardClaim::DailyReward_Normal);
    closeWhenHome_ = true;
    Celebrate(day);
}

void DailyRewardsPanel::ClaimNextDay() {
    const int day = DailyRewards::NextDay();
    DailyRewards::GrantNextDay();
    GameAnalyticsManager::DailyRewardAnalytics(DailyRewardClaim::DailyReward_Rewarded);
    Celebrate(day);
}

void DailyRewardsPanel::Redraw() {
    shownDue_ = DailyRewards::IsDue();
    const int taken = DailyRewards::DaysTaken();
    // With two days taken and a gift due, days 0 and 1 are covered and ticked and day 2 pulses in
    // orange; with nothing due, day 2 keeps its own colour.
    for (int i = 0; i < std::ssize(days); ++i) {
        const Day& day = days[i];
        const bool today = shownDue_ && i == taken;
        day.base->color = i < taken ? palette::kGo : today ? palette::kOrange : day.color;
        day.shine->SetActive(today);
        day.root->Get<kit::Pulse>()->SetEnabled(today);
        day.cover->SetActive(i < taken);
        day.tick->SetActive(i < taken);
    }
    claimButton->SetActive(shownDue_);
    waiting->SetActive(!shownDue_);
}

void DailyRewardsPanel::Celebrate(int day) {
    Vexa::PlayRewardButtonSound();
    if (day == DailyRewards::kDays - 1) Vexa::PlayCheer();
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    Redraw();

    // The tick comes down like a stamp.
    GameObject& tick = days[day].tick->SetLocalScale(3);
    Tween::Scale(tick, 1, 0.45f).SetEase(Ease::OutBounce).SetUnscaled();
    Tween::PunchRotation(*days[day].root, {0, 0, 7}, 0.6f).SetUnscaled();

    const int gift = DailyRewards::kCoins[day];
    FlyCoins(Owner(), *days[day].root, purse.icon->Owner(), 12 + 3 * day, [this, gift](float landed) {
        // The gift is in the balance already, so the share still in the air is taken off: with a
        // gift of 100 and a quarter landed, the purse shows 75 less than the balance.
        const auto inFlight = static_cast<std::int64_t>(gift * (1 - landed));
        purse.label->text =
            GameConstants::FormatCoins(GameConstants::GetIntPref(integerPref::Coins) - inFlight);
        Tween::KillAll(*purse.root);
        Tween::PunchScale(*purse.root, 0.2f, 0.25f).SetUnscaled();
        // The flag is read only when the last coin lands, and clearing it lets one claim start one
        // fade.
        if (landed >= 1 && std::exchange(closeWhenHome_, false)) FadeOut();
    });
}

void DailyRewardsPanel::FadeOut() {
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    leaving_ =
        Tween::Sequence(*this)
            .AppendInterval(kLingerSeconds)
            .AppendCallback([&group] { group.interactable = false; })
            .Append(Tween::Value(*this, 1, 0, kFadeSeconds, [&group](float alpha) { group.alpha = alpha; }))
            .SetUnscaled()
            .OnComplete([this] { CloseDailyRewards(); });
}

}  // namespace brawn
