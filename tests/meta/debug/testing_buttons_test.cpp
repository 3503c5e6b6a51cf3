/*
 * Opens the testing panel, reads its frame rate text and checks what its buttons do to the stored
 * profile. Numbers are compared with values read just before, so the test does not depend on the
 * starting profile.
 */
#include "meta/debug/testing_buttons.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/profile/game_constants.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using TestingPanel = HubTest;

TEST_F(TestingPanel, ShowsTheRateAndRaisesTheProfile) {
    OpenTestingButtons();
    Tick();
    TestingButtons& panel = *TestingButtons::instance;
    // Long enough for the rate to be measured and written to the text.
    RunFor(0.6f);
    EXPECT_EQ(panel.TextArea->text, "FPS:60.00");

    const int power = GameConstants::GetIntPref(integerPref::Power_Level_);
    const int farm = GameConstants::GetIntPref(integerPref::PushUpProp_Level_Farm);
    const int experience = GameConstants::GetIntPref(integerPref::PlayerExperience);
    panel.IncreaseAllStats();
    panel.AddExperience();
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Power_Level_), power + 100);
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::PushUpProp_Level_Farm), farm + 2);
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::PlayerExperience), experience + 50000);

    panel.UnlockAll();
    for (int index = 0; index < std::ssize(config.characters); ++index) {
        EXPECT_TRUE(GameConstants::IsPlayerAvailable(index)) << index;
    }

    panel.Close();
    OpenTestingButtons();
    Tick();
    // Same address as before: reopening shows the hidden panel again, so references to it stay
    // valid.
    EXPECT_EQ(&*TestingButtons::instance, &panel) << "closing only hides it";
    EXPECT_TRUE(panel.Owner().IsActive());
}

}  // namespace
}  // namespace brawn
