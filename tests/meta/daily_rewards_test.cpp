/*
 * Checks when a daily gift may be claimed, how much it pays, and how the panel and the button
 * badge show it. Each test pins the clock to a chosen moment and claims, either directly or
 * through the panel, then compares the coins. The clock stands still between SetClock calls, even
 * while frames run, so a change of day happens exactly where a test asks for it. Claim state is
 * kept between claims, so the order of the visits matters.
 */
#include "meta/daily_rewards/daily_rewards.h"

#include "engine/core/clock.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "meta/daily_rewards/daily_rewards_layout.h"
#include "meta/daily_rewards/daily_rewards_panel.h"
#include "services/rewards/plugin_callback_manager.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class DailyRewardsTest : public HubTest {
protected:
    static void SetClock(DateTime now) {
        // The moment is captured by value, so the source keeps returning it until the next
        // SetClock.
        Clock::SetSource([now] { return now; });
    }
    static DateTime At(const char* iso) { return *DateTime::ParseIso(iso); }
    static int Coins() { return GameConstants::GetIntPref(integerPref::Coins); }
    /// What a claim pays now.
    static int Claim() {
        // Measured as a difference in the purse, so a refused claim reads as 0.
        const int before = Coins();
        DailyRewards::Claim();
        return Coins() - before;
    }
    static DailyRewardsPanel& Open() {
        Instantiate(DailyRewardsTemplate(), &Vexa::canvas->Owner());
        return *DailyRewardsPanel::instance;
    }
};

TEST_F(DailyRewardsTest, PaysOncePerCalendarDayWhateverTheClockDoes) {
    // The rows form one running history. The claim of 03-11 is seen on 03-05 and counts as made
    // that day, so 03-06 pays again, and so does 03-11 although it was paid before. The 40 days up
    // to 04-20 move the ladder one gift, from 750 to 1000.
    const struct {
        const char* now;
        int paid;
        const char* why;
    } visits[]{
        {"2026-03-10T23:59:00", 200, "the first visit"},
        {"2026-03-10T23:59:59", 0, "the same day"},
        {"2026-03-11T00:00:00", 350, "past midnight"},
        {"2026-03-11T23:59:59", 0, "almost a day later"},
        // A claim dated after today counts as today's, so the clock put right locks nobody out.
        {"2026-03-05T12:00:00", 0, "the clock set back"},
        {"2026-03-06T12:00:00", 500, "a day on from there"},
        {"2026-03-11T12:00:00", 750, "the clock put right"},
        {"2026-04-20T12:00:00", 1000, "weeks away"},
        {"2026-04-20T12:00:01", 0, "missed days are not owed"},
    };
    for (const auto& visit : visits) {
        SetClock(At(visit.now));
        EXPECT_EQ(Claim(), visit.paid) << visit.why;
    }
}

TEST_F(DailyRewardsTest, TheGiftsRiseForAWeekAndThenBeginAgain) {
    std::vector<int> paid;
    for (int day = 0; day < 8; ++day) {
        SetClock(At("2026-03-10T10:00:00") + day * 86400.0);
        // After the seventh claim the count stands at 7 and falls to 0 once the next day comes,
        // not at the claim itself. Day 7 therefore reads 7 % 7 = 0 before its claim and 1 after
        // it, and pays 200 again.
        EXPECT_EQ(DailyRewards::DaysTaken(), day % 7);
        paid.push_back(Claim());
        EXPECT_EQ(DailyRewards::DaysTaken(), day % 7 + 1);
    }
    EXPECT_THAT(paid, ::testing::ElementsAre(200, 350, 500, 750, 1000, 1500, 3000, 200));
}

TEST_F(DailyRewardsTest, ThePanelAndTheBadgeFollowMidnight) {
    SetClock(At("2026-03-10T22:58:55"));
    GameObject& button = CreateObject("Button");
    AddDailyRewardBadge(button);
    DailyRewardsPanel& panel = Open();
    EXPECT_TRUE(button.Require("Badge").IsActive());

    panel.ClaimDailyReward();
    RunFor(2);
    // The purse begins at 300 and the first gift adds 200.
    EXPECT_EQ(panel.purse.label->text, "500");
    // Time left until midnight: 24:00:00 - 22:58:55 = 01:01:05. The two seconds just run do not
    // shorten it, because the clock is pinned.
    EXPECT_EQ(panel.countdown->text, "01:01:05");
    EXPECT_FALSE(panel.claimButton->IsActive());
    EXPECT_FALSE(button.Require("Badge").IsActive());

    SetClock(At("2026-03-11T00:00:00"));
    Tick();
    EXPECT_TRUE(panel.claimButton->IsActive());
    // Index 1 is the second gift, the one now due after yesterday's first.
    EXPECT_TRUE(panel.days[1].shine->IsActive());
    EXPECT_TRUE(button.Require("Badge").IsActive());
}

TEST_F(DailyRewardsTest, AClaimDatedInTheFutureWaitsOnlyUntilTomorrow) {
    const struct {
        const char* why;
        std::function<void()> claim;
    } futures[]{
        {"claimed with the clock years ahead",
         [] {
             SetClock(At("2031-06-01T10:00:00"));
             DailyRewards::Claim();
         }},
        {"a claim stored at the end of time",
         [] { Prefs::SetInt("DailyRewardLastClaim", std::numeric_limits<int>::max()); }},
    };
    for (const auto& future : futures) {
        SCOPED_TRACE(future.why);
        future.claim();
        SetClock(At("2026-03-10T22:58:55"));
        DailyRewardsPanel& panel = Open();
        Tick();
        EXPECT_EQ(panel.countdown->text, "01:01:05");
        EXPECT_FALSE(panel.claimButton->IsActive());
        EXPECT_EQ(Claim(), 0);

        SetClock(At("2026-03-11T00:00:00"));
        Tick();
        EXPECT_TRUE(panel.claimButton->IsActive());
        // The exact sum is left open because the second pass claims further up the ladder than the
        // first.
        EXPECT_GT(Claim(), 0);
        panel.CloseDailyRewards();
    }
}

TEST_F(DailyRewardsTest, TheRewardKindPaysTheNextDayOnlyToAnOpenPanel) {
    SetClock(At("2026-03-10T10:00:00"));
    DailyRewardsPanel& panel = Open();
    panel.ClaimDailyReward();
    PluginCallbackManager::NextDailyReward();
    // 300 at the start, 200 for the day's own claim and 350 for the next gift, paid without the
    // date changing. With the panel closed the same call leaves the purse as it was.
    EXPECT_EQ(Coins(), 300 + 200 + 350);

    panel.CloseDailyRewards();
    PluginCallbackManager::NextDailyReward();
    EXPECT_EQ(Coins(), 300 + 200 + 350);
}

}  // namespace
}  // namespace brawn
