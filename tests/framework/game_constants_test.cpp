/*
 * Checks the player's economy: levels, coins, leagues, unlocked characters and rewards still owed.
 * The tests write integers into Prefs under their literal keys, call the static functions of
 * GameConstants or OwedReward, and then look at the result, the stored value or the logged
 * messages. Because that state is static or stored, the table-driven tests over Prefs clear it
 * before each row. Extreme values such as INT_MAX stand beside ordinary ones to show that sums
 * stop at the limits instead of wrapping.
 */
#include "framework/profile/game_constants.h"

#include <climits>

#include "engine/prefs/prefs.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/owed_reward.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using enum integerPref;
using Profile = GameConstants;
using Economy = EngineTest;

// The rows fit straight lines for health and damage. Power level 10 gives 500 + 25 * 10 = 750
// health and 50 + 5 * 10 = 100 damage, and an opponent at Beginner level 3 is two steps above the
// first, with 500 + 2 * 50 = 600 health and 50 + 2 * 4 = 58 damage.
TEST_F(Economy, FormulasFollowTheStoredLevels) {
    const struct {
        const char* key;
        int stored;
        std::function<float()> formula;
        float expected;
    } cases[] = {
        {"", 0, Profile::GetHealth, 525},
        {"", 0, Profile::GetDamage, 55},
        {"", 0, Profile::GetStamina, 120},
        {"", 0, Profile::GetIncome, 12},
        {"", 0, Profile::GetOpponentHealth, 500},
        {"", 0, Profile::GetOpponentDamage, 50},
        {"", 0, Profile::GetOpponentStamina, 120},
        {"Power_Level_", 10, Profile::GetHealth, 750},
        {"Power_Level_", 10, Profile::GetDamage, 100},
        {"Power_Level_", INT_MAX, Profile::GetHealth, float(INT_MAX)},
        {"Stamina_Level_", 10, Profile::GetStamina, 219.01116f},
        {"Stamina_Level_", 4, Profile::GetGymModeStamina, 10},
        {"Stamina_Level_", 9, Profile::GetGymModeStamina, 11},
        {"Beginner_Level", 3, Profile::GetOpponentHealth, 600},
        {"Beginner_Level", 3, Profile::GetOpponentDamage, 58},
        {"Beginner_Level", 3, Profile::GetOpponentStamina, 167.24033f},
    };
    for (const auto& [key, stored, formula, expected] : cases) {
        // Without this a level stored for one row could still count in a later one.
        Prefs::DeleteAll();
        Prefs::SetInt(key, stored);
        EXPECT_FLOAT_EQ(formula(), expected) << key << " " << stored;
    }
}

TEST_F(Economy, IncomeBonusesMultiply) {
    Profile::SetStatLevel(Income_Level_, 3);
    Profile::SetIntPref(ShowRewardedProp, 1);
    EXPECT_EQ(Profile::GetIncome(), 24);
    Profile::doubleIncome = true;
    EXPECT_EQ(Profile::GetIncome(), 48);
    // The bonuses from above still apply here, so the product has to be held at INT_MAX rather
    // than wrap to a negative income.
    Profile::SetStatLevel(Income_Level_, INT_MAX);
    EXPECT_EQ(Profile::GetIncome(), INT_MAX);
}

// Grouped digits are used below 10,000 and for negative amounts of any size. Above that the text
// is rounded, to two decimals under 100 units and to one from there on: 12,345 becomes 12.35k,
// 250,050 becomes 250.1k, and 99,999 rounds up to 100k.
TEST_F(Economy, CoinText) {
    EXPECT_EQ(Profile::GetCoins(), "300");
    const std::pair<int, const char*> cases[] = {
        {9'999, "9,999"},      {10'000, "10k"},   {12'340, "12.34k"},   {12'345, "12.35k"},
        {99'999, "100k"},      {250'000, "250k"}, {250'050, "250.1k"},  {1'500'000, "1.5M"},
        {150'000'000, "150M"}, {-300, "-300"},    {INT_MAX, "2147.5M"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [coins, text] : cases) EXPECT_EQ(Profile::FormatCoins(coins), text);
}

TEST_F(Economy, SumsSaturateButCoinsHaveNoFloor) {
    // A new profile holds 300 coins, so this leaves -1: a debt is stored as it is and not raised
    // to zero.
    Profile::UpdateCoins(-301);
    EXPECT_EQ(Prefs::GetInt("Coins"), -1);
    Profile::UpdateCoins(INT_MIN);
    EXPECT_EQ(Prefs::GetInt("Coins"), INT_MIN);
    // Three rounds are needed to reach the top from INT_MIN: the first gives -1, the second
    // 2147483646, and the third would overflow and is held at INT_MAX.
    for (int i = 0; i < 3; ++i) Profile::UpdateCoins(INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Coins"), INT_MAX);

    // A step adds 20 and stops at 140, so 130 gains only 10. A stored INT_MAX comes down to 140
    // without overflowing on the way.
    for (const auto& [before, after] : {std::pair{0, 20}, {130, 140}, {140, 140}, {INT_MAX, 140}}) {
        Profile::SetIntPref(MorphValue, before);
        Profile::IncreaseMorphValue();
        EXPECT_EQ(Profile::GetIntPref(MorphValue), after);
    }
}

TEST_F(Economy, LeaguesCycleWhileOpponentsKeepGrowing) {
    Prefs::SetInt("LeagueName", 3);
    Vexa::leagueInfo = Profile::GetStoredLeague();
    // The number of opponents caps the level: five wins from level 1 stop at 3.
    Vexa::leagueOpponents[Leagues::Legendary].resize(3);
    for (int win = 0; win < 5; ++win) Profile::IncreaseLeagueLevel();
    EXPECT_EQ(Prefs::GetInt("Legendary_Level"), 3);

    Profile::ChangeLeague();
    EXPECT_EQ(Vexa::leagueInfo, Leagues::Beginner);
    // The stored number runs on past the last league instead of returning to 0. Opponents keep
    // their growth that way: 1000 health and 90 damage are ten steps of 50 and 4 above the first
    // opponent, although Beginner starts afresh.
    EXPECT_EQ(Prefs::GetInt("LeagueName"), 4);
    EXPECT_EQ(Prefs::GetInt("Legendary_Level"), 1);
    EXPECT_EQ(Profile::GetOpponentHealth(), 1000);
    EXPECT_EQ(Profile::GetOpponentDamage(), 90);
    EXPECT_EQ(Profile::GetOpponentStamina(), 145);
}

TEST_F(Economy, MendingBringsEveryStoredKeyWithinItsRangeAndSaysSo) {
    const struct {
        const char* key;
        int stored;
        int mended;
    } cases[] = {
        {"Coins", -5, 0},
        {"Coins", INT_MAX, INT_MAX},
        {"MorphValue", 9999, 140},
        {"Tutorial", -1, 0},
        {"GamePlayed", 7, 1},
        {"PlayerLevel", INT_MIN, 1},
        {"PunchBagCounter", 101, 100},
        {"Health_Level_", INT_MIN, INT_MIN},
        {"Opp_Base_Health", 0, 1},
    };
    for (const auto& [key, stored, mended] : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt(key, stored);
        logged.clear();
        Profile::MendProfile();
        EXPECT_EQ(Prefs::GetInt(key), mended) << key << " " << stored;
        // A value already in range must pass silently, so a message always means that something
        // was changed.
        EXPECT_EQ(logged.size(), stored == mended ? 0u : 1u) << key << " " << stored;
    }
    // This reads what the last row left in the log, so Opp_Base_Health has to stay at the end of
    // the table.
    EXPECT_THAT(logged, ElementsAre("The stored Opp_Base_Health is 0, which is out of range; using 1"));
    Prefs::DeleteAll();
    Profile::MendProfile();
    EXPECT_FALSE(Prefs::HasInt("Coins")) << "a key never written keeps its default";
}

TEST_F(Economy, BuiltKeysAndIndicesOutOfRange) {
    Vexa::config.characters = {{"a"}, {"b"}};
    // The key is the word Customizables followed by the character's ID, so this unlocks b, at
    // index 1, and leaves a locked.
    Profile::UnlockItem("Customizablesb", true);
    EXPECT_FALSE(Profile::IsPlayerAvailable(0));
    EXPECT_TRUE(Profile::IsPlayerAvailable(1));

    Prefs::SetInt("Current_Player", 9);
    Prefs::SetInt("SIndexa", -4);
    Prefs::SetInt("HGIndexa", 6);
    Prefs::SetInt("LeagueName", -1);
    Prefs::SetInt("Beginner_Level", 0);
    EXPECT_EQ(Profile::GetCurrentPlayer(), 1);
    EXPECT_EQ(Profile::GetKitIndex("a", 6), 0);
    EXPECT_EQ(Profile::GetHeadGearIndex("a", 6), 5);
    EXPECT_EQ(Profile::GetStoredLeague(), Leagues::Beginner);
    EXPECT_EQ(Profile::GetCurrentLeagueLevel(), 1);
    // One message for each of the five bad values read above.
    EXPECT_EQ(logged.size(), 5u);
}

TEST_F(Economy, AnOwedRewardIsGivenOnceWhetherClaimedOrLeftOver) {
    // Starts from nothing, so that the 300 coins of a new profile do not enter the sums.
    Profile::SetIntPref(Coins, 0);
    OwedReward::Owe(120);
    // A later debt replaces the earlier one. Were they added up, 120 coins would be left over
    // after the payment and the total would be 720.
    OwedReward::Owe(600);
    OwedReward::Pay(600);
    OwedReward::PayLeftOver();
    EXPECT_EQ(Profile::GetIntPref(Coins), 600);

    OwedReward::Owe(850);
    OwedReward::PayLeftOver();
    // The first call settles the debt, so this one adds nothing and logs nothing: 600 + 850 =
    // 1450.
    OwedReward::PayLeftOver();
    EXPECT_EQ(Profile::GetIntPref(Coins), 1450);
    EXPECT_THAT(logged,
                ElementsAre("The game stopped before the 850 coins that were won could be claimed; they "
                            "are given now"));

    Prefs::SetInt("UnclaimedReward", -5);
    // A negative debt is dropped together with its key and is not taken from the coins.
    OwedReward::PayLeftOver();
    EXPECT_EQ(Profile::GetIntPref(Coins), 1450);
    EXPECT_FALSE(Prefs::HasInt("UnclaimedReward"));
}

}  // namespace
}  // namespace brawn
