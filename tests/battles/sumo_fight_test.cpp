#include "battles/sumo/sumo_fight.h"

#include "support/engine_test.h"

namespace brawn {
namespace {

using SumoFightTest = EngineTest;

TEST_F(SumoFightTest, ForceFieldsIgnoreWhatIsNotANumber) {
    SumoFight& fight = CreateObject("Sumo").SetActive(false).Add<SumoFight>();
    fight.ChangePlayerForce("150");
    fight.ChangeOppForce("7");
    for (const char* text : {"", "strong", "12x", "1.5", "99999999999"}) {
        fight.ChangePlayerForce(text);
        fight.ChangeOppForce(text);
        EXPECT_EQ(fight.GetPlayersForce(), 150) << text;
        EXPECT_EQ(fight.oForce, 7) << text;
    }
}

}  // namespace
}  // namespace brawn
