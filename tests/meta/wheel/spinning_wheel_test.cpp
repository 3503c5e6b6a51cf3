/*
 * Spins the wheel in a hub scene and compares the words drawn nearest the pointer with the
 * message, the coins and the waiting time that follow, so picture and prize are checked against
 * each other. Coins, the prize still owed and the date of the last free spin pass through Prefs
 * and the clock, which the tests set before acting. The later tests call WheelRules directly, to
 * cover a run that stopped between taking the price and giving the prize, and a stored date that
 * cannot be read.
 */
#include "meta/wheel/spinning_wheel.h"

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/wheel/wheel_rim.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

struct DeafAnalytics final : Analytics {
    void SetConsent(const AnalyticsConsent&) override {}
    void CheckAndFixDependencies(std::function<void(bool)>) override {}
    void SetCrashReportsEnabled(bool) override {}
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}
};

class SpinningWheelTest : public HubTest {
protected:
    // Members are built before this body runs, so the wheel is already on show when the binding
    // changes to the silent analytics.
    SpinningWheelTest() { Platform::Bound().analytics = &analytics; }

    /// The words of the sector that is drawn nearest to the pointer.
    std::string UnderPointer() const {
        const Vec2 pointer = ScreenRectOf(*wheel.rim->pointer).Center();
        // The map sorts by distance, so its first entry is the nearest text. The wheel must hold
        // at least one text part.
        std::map<float, std::string> byDistance;
        wheel.spinningWheel->Visit([&](GameObject& part) {
            if (const Text* words = part.Get<Text>()) {
                byDistance[glm::distance(ScreenRectOf(part).Center(), pointer)] = words->text;
            }
        });
        return byDistance.begin()->second;
    }

    DeafAnalytics analytics;
    SpinningWheel& wheel = Show<SpinningWheel>(SpinningWheelTemplate());
};

TEST_F(SpinningWheelTest, PaysThePrizeThatStopsUnderThePointer) {
    // The coins are what is left of 100 after the price of 100 and the prize: 100 - 100 + 50 = 50
    // for the first entry, and 0 where no coins are won.
    const std::map<std::string, std::pair<std::string, int>> results{
        {"50", {"You have got 50 coins.", 50}},
        {"100", {"You have got 100 coins.", 100}},
        {"200", {"You have got 200 coins.", 200}},
        {"Free spin", {"You have got a free spin.", 0}},
        {"Nothing", {"Better Luck next time.", 0}}};
    std::map<std::string, int> seen;
    RunFor(1);
    for (int spin = 0; spin < 60; ++spin) {
        // A free spin taken just now makes this one a paid spin and starts the wait that the free
        // spin sector is expected to end.
        WheelRules::SetLastFreeSpin(Clock::Now());
        Prefs::SetInt("Coins", 100);
        wheel.Spin();
        // Escape in mid-turn must change neither the prize nor the dialogue that follows.
        Press(Key::Escape);
        RunFor(9.1f);

        const std::string sector = UnderPointer();
        ++seen[sector];
        ASSERT_TRUE(wheel.dialogueBox->IsActive());
        EXPECT_EQ(std::pair(wheel.rewardText->text, Prefs::GetInt("Coins")), results.at(sector));
        EXPECT_EQ(WheelRules::SecondsToWait() <= 0, sector == "Free spin");
        EXPECT_EQ(wheel.Owner().Get<AudioSource>()->pitch, 1);
        // Closed again, so that the check for an active dialogue in the next round cannot pass on
        // this one.
        wheel.CloseDialogueBox();
    }
    EXPECT_EQ(seen.size(), results.size());
}

TEST_F(SpinningWheelTest, APrizeIsKeptWithItsPriceAndGivenOnceTheWheelStops) {
    RunFor(1);
    WheelRules::SetLastFreeSpin(Clock::Now());
    Prefs::SetInt("Coins", 100);
    wheel.Spin();
    // The price goes at once while the prize is still only a stored number, which is what a
    // restart would find.
    EXPECT_EQ(Prefs::GetInt("Coins"), 0);
    EXPECT_TRUE(Prefs::HasInt("WheelPrize"));
    RunFor(9.1f);
    EXPECT_FALSE(Prefs::HasInt("WheelPrize"));
}

TEST_F(SpinningWheelTest, ARunThatEndedInMidTurnIsGivenItsPrizeOnceAtTheNextStart) {
    using namespace WheelRules;
    const struct {
        const Prize& prize;
        int coins;
        bool freeSpin;
        const char* said;
    } cases[] = {{kPrizes[0], 50, false, "given now: 50 coins"},
                 {kPrizes[1], 0, false, "given now: nothing"},
                 {kPrizes[3], 0, true, "given now: a free spin"},
                 {kPrizes[4], 200, false, "given now: 200 coins"}};
    for (const auto& [prize, coins, freeSpin, said] : cases) {
        Prefs::SetInt("Coins", 0);
        SetLastFreeSpin(Clock::Now());
        KeepPrize(prize);
        GiveUnfinishedPrize();
        // The second call must find nothing left to give; otherwise the first case would end with
        // 100 coins instead of 50.
        GiveUnfinishedPrize();
        EXPECT_EQ(Prefs::GetInt("Coins"), coins) << said;
        EXPECT_EQ(SecondsToWait() <= 0, freeSpin) << said;
        EXPECT_THAT(std::exchange(logged, {}), ::testing::Contains(::testing::HasSubstr(said)));
    }
    // Damaged numbers are dropped with a log line and pay nothing: the 200 coins are still those
    // of the last case above.
    for (const int damaged : {0, 6, -1}) {
        Prefs::SetInt("WheelPrize", damaged);
        GiveUnfinishedPrize();
        EXPECT_EQ(Prefs::GetInt("Coins"), 200);
        EXPECT_FALSE(Prefs::HasInt("WheelPrize"));
        EXPECT_THAT(std::exchange(logged, {}),
                    ::testing::Contains(::testing::HasSubstr("which is no prize")));
    }
}

TEST_F(SpinningWheelTest, AnUnreadableDateGivesAFreeSpin) {
    // The text holds a year far ahead, so a half-read date would mean a very long wait; the
    // fallback lies long in the past instead.
    Prefs::SetString("PlayTime", "31.12.2999 kl. 10");
    EXPECT_EQ(WheelRules::LastFreeSpin().ToString(), "01/01/2000 00:00:00");
}

}  // namespace
}  // namespace brawn
