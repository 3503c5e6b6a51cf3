/*
 * Boots the hub with its real screens and checks how they hand over: the intro to loading, loading
 * to a bout, a match or home, and the header, options and alerts around them. The bout and debug
 * prefabs are swapped for ones that only append their name to a shared list, so a test can read
 * what was started, and in which order, without running it. Boot empties that list, so a test sees
 * just what it caused itself.
 */
#include "battles/loading/default_loading_battle_screen.h"
#include "content/config/configuration.h"
#include "engine/input/input.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/alert_message.h"
#include "meta/header/default_header_menu.h"
#include "meta/options/default_options_screen.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// The hub with the game's own screens, an empty stage and bouts that only note their start.
class ScreensTest : public EngineTest {
protected:
    ScreensTest() { Boot(); }

    // A test may call this again for a second fresh start. The configuration is filled in before
    // the Vexa component is added, so the component finds the noted prefabs from its first moment.
    void Boot() {
        Reboot();
        Vexa::config = Configuration();
        Vexa::config.gyms[GlobalInfo::kSandboxGym].prefab = {"Stage", [](GameObject&) {}};
        Vexa::config.gameGUI.debugFunction = Noted("debug");
        Vexa::config.gameGUI.loadingBattleScreen =
            LoadingBattleScreenTemplate({Noted("slap"), Noted("sumo"), Noted("arm"), Noted("twerk")});
        CreateObject("Vexa").Add<Vexa>();
        built.clear();
        Tick();
    }
    // The name is captured by copy because the function runs after this parameter is gone. It also
    // holds the fixture's address, so the template must not be used beyond the test.
    Template Noted(std::string name) {
        return {name, [this, name](GameObject&) { built.push_back(name); }};
    }
    void Tap() {
        Input::PushFingerDown({10, 10});
        Input::PushFingerUp();
        Tick(2);
    }
    // The mode is set before loading starts, since the loading screen chooses by it. The wait is
    // the preloading time and a tenth of a second more, so the choice has been made when this
    // returns.
    void LoadFor(GamePlay play) {
        Vexa::HideScreen(Vexa::currentScreen);
        Vexa::gamePlay = play;
        Vexa::StartLoadingBattleScreen();
        RunFor(static_cast<float>(Vexa::config.preloadingTime) + 0.1f);
    }
    static std::string Shown() { return Vexa::currentScreen ? Vexa::currentScreen->Owner().name : ""; }

    std::vector<std::string> built;
};

TEST_F(ScreensTest, IntroLeavesAfterThreeRealSecondsOrAtATouchThatIsNotTooEarly) {
    Time::SetScale(0);
    // This tap comes in the first frames and must be ignored: the intro is still up after 2.9
    // seconds and gone at about 3.1, although game time stands still. After the second boot the
    // same tap comes 0.2 seconds in and counts.
    Tap();
    RunFor(2.9f);
    EXPECT_EQ(Shown(), "TextureIntroScreen");
    RunFor(0.2f);
    EXPECT_EQ(Shown(), "DefaultLoadingBattleScreen");

    Boot();
    RunFor(0.2f);
    Tap();
    EXPECT_EQ(Shown(), "DefaultLoadingBattleScreen");
}

TEST_F(ScreensTest, LoadingStartsTheBoutThatWasAskedFor) {
    // With this flag on, loading would go home and start no bout, as the next test shows.
    GameConstants::FirstGameOn = false;
    for (const GamePlay play :
         {GamePlay::SlapMode, GamePlay::SumoMode, GamePlay::ArmWrestleMode, GamePlay::TwerkMode}) {
        LoadFor(play);
        EXPECT_EQ(Shown(), "");
    }
    EXPECT_THAT(built, ElementsAre("slap", "sumo", "arm", "twerk"));
}

TEST_F(ScreensTest, LoadingGoesHomeOnAReturnAndForAGymModeThatIsNoFight) {
    GameConstants::FirstGameOn = true;
    LoadFor(GamePlay::SumoMode);
    EXPECT_EQ(Shown(), "DefaultMainMenu");
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(GameConstants::FirstGameOn);

    // The first load has cleared the flag, so what leads home now is the gym mode. The next test
    // leaves that mode alone and gets a match from the same play.
    GameConstants::SetIntPref(integerPref::Current_Gym_Mode, 1);
    LoadFor(GamePlay::MainMenu);
    EXPECT_EQ(Shown(), "DefaultMainMenu");
}

TEST_F(ScreensTest, LoadingStartsAMatchForThePunchingBag) {
    GameConstants::FirstGameOn = false;
    LoadFor(GamePlay::MainMenu);
    EXPECT_THAT(logged, Contains("start game called"));
}

TEST_F(ScreensTest, OnlyQuickPressesOnTheHeaderOpenTheDebugPanel) {
    const auto press = [this](float pause) {
        for (int i = 0; i < DefaultHeaderMenu::kDebugPresses; ++i) {
            DefaultHeaderMenu::instance->DebugStartBtn(1);
            RunFor(pause);
        }
    };
    // Each pause is 0.1 seconds longer than the reset time, so the count starts over and even the
    // full number of presses opens nothing. With pauses 0.1 seconds shorter the presses add up.
    press(DefaultHeaderMenu::kDebugResetSeconds + 0.1f);
    EXPECT_TRUE(built.empty());
    press(DefaultHeaderMenu::kDebugResetSeconds - 0.1f);
    EXPECT_THAT(built, ElementsAre("debug"));
    EXPECT_EQ(GameConstants::GetPref("Debug"), 1);
}

TEST_F(ScreensTest, OnlyTheRightSequenceOnTheOptionsOpensTheDebugPanel) {
    Vexa::StartOptionsScreen(0);
    auto& options = *Vexa::currentScreen->Owner().Get<DefaultOptionsScreen>();
    const auto press = [&options](std::string_view sequence) {
        for (const char side : sequence) side == 'L' ? options.LeftClick() : options.RightClick();
    };
    // Five lefts are in here with five rights after them, but another left breaks up the rights,
    // so counting the sides alone would open the panel. The right sequence follows without a reset
    // and must still be recognised.
    press("RRRRRLLLLLRRLRRR");
    EXPECT_TRUE(built.empty());
    press("LLLLLRRRRR");
    EXPECT_THAT(built, ElementsAre("debug"));
}

TEST_F(ScreensTest, TheHeaderHidesItsSettingsInBoutsAndClearsItsIncomeWhenHidden) {
    DefaultHeaderMenu& header = *DefaultHeaderMenu::instance;
    const std::pair<GamePlay, bool> plays[]{{GamePlay::MainMenu, true},       {GamePlay::VersusMode, true},
                                            {GamePlay::ArmWrestleMode, true}, {GamePlay::SlapMode, false},
                                            {GamePlay::SumoMode, false},      {GamePlay::TwerkMode, false}};
    for (const auto& [play, shown] : plays) {
        Vexa::gamePlay = play;
        Vexa::ShowHeader();
        EXPECT_EQ(header.settingsBtn->IsActive(), shown) << NameOf(play);
    }

    header.HideIncomeMessage();
    EXPECT_FALSE(header.CheckActivateIncomeMessage());
    header.ShowIncomeMessage();
    // Equal income messages all stay, unlike the alerts in the next test, where a repeated line is
    // shown once.
    for (int i = 0; i < 3; ++i) Vexa::ShowAlertMessage("+5", Vec3{0});
    Tick();
    EXPECT_EQ(header.incomeMessageContainer->ChildCount(), 3);
    header.HideIncomeMessage();
    Tick();
    EXPECT_FALSE(header.CheckActivateIncomeMessage());
    EXPECT_EQ(header.incomeMessageContainer->ChildCount(), 0);
}

TEST_F(ScreensTest, AlertsStackWithoutRepeatsAndLeaveEvenWhilePaused) {
    Time::SetScale(0);
    for (const char* line : {"one", "two", "one"}) Vexa::ShowAlertMessage(line);
    RunFor(0.3f);
    const GameObject& alerts = Vexa::header->Child(HeaderMenu::kAlerts);
    // Three calls leave two alerts because "one" came twice. The text is held in capitals, and the
    // child at index 0 stands more than 100 above the other.
    ASSERT_EQ(alerts.ChildCount(), 2);
    EXPECT_EQ(alerts.Child(0).Get<AlertMessage>()->messageText, "TWO");
    EXPECT_GT(alerts.Child(0).LocalPosition().y, alerts.Child(1).LocalPosition().y + 100);
    // The time scale is still 0, so the alerts can leave only if they are timed by real seconds.
    RunFor(2);
    EXPECT_EQ(alerts.ChildCount(), 0);
}

}  // namespace
}  // namespace brawn
