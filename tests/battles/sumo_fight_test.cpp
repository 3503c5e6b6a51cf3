/*
 * Checks that the sumo force fields keep their value on bad text, and that a health upgrade helps
 * the player as much as a power upgrade.
 */
#include "battles/sumo/sumo_fight.h"
#include "battles/sumo/sumo_rules.h"

#include "support/engine_test.h"

namespace brawn {
namespace {

using SumoFightTest = EngineTest;

TEST_F(SumoFightTest, ForceFieldsIgnoreWhatIsNotANumber) {
    SumoFight& fight = CreateObject("Sumo").SetActive(false).Add<SumoFight>();
    fight.ChangePlayerForce("150");
    fight.ChangeOppForce("7");
    // A number must fill the whole text, so 12x and 1.5 are refused, and the last entry is too
    // large for a 32-bit int.
    for (const char* text : {"", "strong", "12x", "1.5", "99999999999"}) {
        fight.ChangePlayerForce(text);
        fight.ChangeOppForce(text);
        EXPECT_EQ(fight.GetPlayersForce(), 150) << text;
        EXPECT_EQ(fight.oForce, 7) << text;
    }
}

TEST(SumoFootingTest, EachHealthUpgradeIsWorthAPowerUpgrade) {
    constexpr float kStartingPush = 120;
    constexpr float kPushPerPower = 5;
    for (int upgrades : {0, 1, 2, 5, 40}) {
        const int health = sumo::kStartingHealth + upgrades * sumo::kHealthPerUpgrade;
        // Two upgrades give 130 / 120, about 1.083, on both sides.
        EXPECT_FLOAT_EQ(1 / sumo::Footing(health), (kStartingPush + upgrades * kPushPerPower) / kStartingPush)
            << upgrades;
    }
    // A damaged profile gives the boss no extra shove.
    for (int health : {0, -5, -2'000'000'000}) EXPECT_EQ(sumo::Footing(health), 1) << health;
    // Footing is a divisor above, so huge health must not bring it to zero.
    EXPECT_GT(sumo::Footing(1'000'000), 0);
}

}  // namespace
}  // namespace brawn
