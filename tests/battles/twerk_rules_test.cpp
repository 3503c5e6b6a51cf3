/*
 * Pins the numbers of the twerk bout, namely the opponent's health and hits by level, the player's
 * upgrades and prices, and the step to the next level, all of which are kept in prefs.
 */
#include "battles/twerk/twerk_rules.h"

#include <set>

#include "engine/prefs/prefs.h"
#include "support/hub_test.h"

namespace brawn::twerk {
namespace {

using TwerkRulesTest = HubTest;

TEST_F(TwerkRulesTest, TheOpponentGrowsWithTheLevel) {
    // The hit range rises with each level, but health does not: level 4 has 115 against 127 at
    // level 2. A level below 1 counts as 1.
    const struct {
        int level, health, weakestHit, strongestHit;
    } rows[] = {{1, 102, 23, 33}, {2, 127, 27, 37}, {4, 115, 34, 44}, {5, 202, 37, 47}, {-3, 102, 23, 33}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        Prefs::SetInt("TwerkNumber", row.level);
        EXPECT_EQ(GetEnemyHealth(), row.health);
        std::set<int> hits;
        // A range such as 23 to 33 holds 11 values, so 300 rolls all but surely reach both ends.
        for (int roll = 0; roll < 300; ++roll) hits.insert(RollCounterHit());
        EXPECT_EQ(*hits.begin(), row.weakestHit);
        EXPECT_EQ(*hits.rbegin(), row.strongestHit);
    }
}

TEST_F(TwerkRulesTest, EachUpgradeAddsItsShareAndCostsMore) {
    const struct {
        int health, minPower, maxPower, price;
    } rows[] = {{100, 17, 38, 100}, {110, 18, 42, 200}, {120, 18, 45, 300}};
    for (const auto& row : rows) {
        EXPECT_EQ(PlayerHealth(), row.health);
        EXPECT_EQ(GetMinPower(), row.minPower);
        EXPECT_EQ(GetMaxPower(), row.maxPower);
        EXPECT_EQ(PriceAt(HealthLevel()), row.price);
        StoreHealthUpgrade();
        StorePowerUpgrade();
    }
}

TEST_F(TwerkRulesTest, OnlyTheFirstWinOfALevelMovesOn) {
    EXPECT_TRUE(StoreFirstWin());
    EXPECT_EQ(Level(), 2);
    // Going back to level 1 shows that the win is remembered apart from the level number.
    Prefs::SetInt("TwerkNumber", 1);
    EXPECT_FALSE(StoreFirstWin());
    EXPECT_EQ(Level(), 1);
}

}  // namespace
}  // namespace brawn::twerk
