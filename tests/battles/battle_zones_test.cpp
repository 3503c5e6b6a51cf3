/*
 * Places activity zones in the sandbox, moves the player on and off them, and checks when a
 * search, a video request or a battle follows. All zones go to one point away from the player's
 * start, so moving between the two is how a visit begins and ends. Search zones open a panel of
 * the main menu that counts down to a battle; others fill a ring and then put themselves in the
 * callback manager's static slot, which a test empties or rewards in place of a real video.
 */
#include "battles/entry/searching_panel.h"
#include "content/characters/opponents.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/profile/first_launch.h"
#include "framework/world/activity_spot.h"
#include "meta/home/default_main_menu.h"
#include "platform/local/local_platform.h"
#include "services/rewards/plugin_callback_manager.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

// Twenty units from the start, so that a player at kPlayerStart is off the zone.
constexpr Vec3 kSpot = kPlayerStart + Vec3{20, 0, 0};

class BattleZonesTest : public HubTest {
protected:
    // Menus, stages, gyms, bosses and league opponents are filled in first and EnterSandbox comes
    // last, so the sandbox opens with them in place.
    BattleZonesTest() {
        config.gameGUI.mainMenuScreen = MainMenuTemplate({true, true, true, true});
        config.gameGUI.battleGUI = Blank("Hud");
        config.sumoStages = {Floor("Sumo0"), Floor("Sumo1")};
        config.gyms.insert(config.gyms.end(), {Floor("Spare"), Floor("Club0"), Floor("Club1")});
        config.bosses = HeavyBosses();
        Vexa::leagueOpponents[Leagues::Beginner] = LeagueOpponents(Leagues::Beginner);
        GameConstants::SetIntPref(integerPref::GamePlayed, 1);
        GameConstants::ShowFirstPopUp = false;
        SlapController::Activate();
        EnterSandbox();
    }

    // Builds the spot at kSpot, converted from world to stage space, and adds the zone to the same
    // object. That is why a test can reach the spot's ring through the zone's owner.
    template <class Zone>
    static Zone& Put() {
        return ActivitySpot::Build(*Vexa::stage, "Zone", Vexa::stage->InverseTransformPoint(kSpot),
                                   {"glove", "", kWhite})
            .Owner()
            .Add<Zone>();
    }
    void StandAt(Vec3 place, float seconds = 0.05f) {
        Vexa::player->SetPosition(place);
        // Moving alone takes no time; the zones get to notice the player while the clock runs.
        RunFor(seconds);
    }
    static DefaultMainMenu& Home() { return *DefaultMainMenu::instance; }
    static bool CanMove() { return Vexa::player->Get<CharacterSandboxMovement>()->IsEnabled(); }

    // The member pointer picks the panel of the home menu that belongs to the zone, so one routine
    // serves every kind of search.
    template <class Zone>
    void ExpectSearch(Ref<GameObject> DefaultMainMenu::*menu, GamePlay battle, const std::string& stage,
                      const char* opponent) {
        SCOPED_TRACE(NameOf(battle));
        EnterSandbox();
        Put<Zone>();
        StandAt(kSpot, 2.4f);
        SearchingPanel& panel = *(Home().*menu)->Get<SearchingPanel>();
        // After 2.4 seconds the exit is refused. The battle must still be absent at 2.9 seconds
        // and present at 3.2, which brackets the three-second search.
        panel.EXITMenu();
        EXPECT_TRUE(panel.Owner().IsActive()) << "too late to cancel";
        EXPECT_EQ(panel.opponentCard.title->text, opponent);
        RunFor(0.5f);
        EXPECT_EQ(Vexa::gamePlay, GamePlay::MainMenu);
        RunFor(0.3f);
        EXPECT_EQ(Vexa::gamePlay, battle);
        EXPECT_EQ(ScreenName(), "Loading");
        // Compares only the start of the name, as several stages share a prefix, such as Sumo0 and
        // Sumo1.
        EXPECT_TRUE(Vexa::GetStage()->stageName.starts_with(stage));
    }

    LocalPlatform platform_;
};

TEST_F(BattleZonesTest, EachSearchFindsItsOpponentAndStartsItsBattleAfterThreeSeconds) {
    using Menu = DefaultMainMenu;
    ExpectSearch<SlapController>(&Menu::slapMenu, GamePlay::SlapMode, "Stage", "Noodle Ned");
    // The order of the searches matters here: the slap battle leaves the key at 0, and the fight
    // after it sets it to 2.
    EXPECT_EQ(GameConstants::GetPref(kTutorialPlayedKey), 0);
    ExpectSearch<FightingController>(&Menu::fightMenu, GamePlay::VersusMode, "Stage", "Noodle Ned");
    EXPECT_EQ(GameConstants::GetPref(kTutorialPlayedKey), 2);
    ExpectSearch<SumoController>(&Menu::Sumomenu, GamePlay::SumoMode, "Sumo", "Big Dumpling");
    ExpectSearch<TwerkZone>(&Menu::TwerkMenu, GamePlay::TwerkMode, "Club", "Noodle Ned");
    EXPECT_EQ(RenderSettings::Current().fogMode, RenderSettings::FogMode::Linear);
}

TEST_F(BattleZonesTest, CancellingFreesThePlayerWhoMustComeBackToSearchAgain) {
    Put<FightingController>();
    StandAt(kSpot, 2);
    // One negation over three terms: the player is held, the kits menu is hidden and
    // InactiveinSandbox is off, all at once.
    EXPECT_FALSE(CanMove() || Home().kitsMenu->IsActive() || GameConstants::InactiveinSandbox);
    Home().fightMenu->Get<SearchingPanel>()->EXITMenu();
    // This first step off, straight after cancelling, does not open the search again: four seconds
    // back on the spot bring up no menu. Only the second departure and return below does.
    StandAt(kPlayerStart);
    StandAt(kSpot, 4);
    EXPECT_TRUE(CanMove() && Home().kitsMenu->IsActive() && GameConstants::InactiveinSandbox);
    EXPECT_FALSE(Home().IsBattleMenuOpen());

    StandAt(kPlayerStart);
    StandAt(kSpot);
    EXPECT_TRUE(Home().fightMenu->IsActive());
}

TEST_F(BattleZonesTest, AMissingBoutHoldsNobodyAndAsksForNoVideo) {
    // Takes every bout away, so the two zones on the spot have nothing to start and each raises
    // one alert.
    Home().bouts = {};
    Put<SlapController>();
    Put<ArmWrestleController>();
    StandAt(kSpot);
    EXPECT_EQ(Alerts().size(), 2u);
    RunFor(4);
    EXPECT_TRUE(CanMove());
    EXPECT_FALSE(PluginCallbackManager::extraScripts);
}

TEST_F(BattleZonesTest, ARingStartsOverWhenLeftAndAsksForOneVideoAVisit) {
    const Image& ring = *Put<ArmWrestleController>().Owner().Get<ActivitySpot>()->Filler;
    StandAt(kSpot, 2);
    // Two seconds fill 0.8 of the ring, so a full one takes 2.5.
    EXPECT_NEAR(ring.FillAmount(), 0.8, 0.03);
    StandAt(kPlayerStart, 1);
    EXPECT_EQ(ring.FillAmount(), 0);
    // Just under a full ring. Had the 0.8 from the first visit been kept, the request would have
    // come long before this.
    StandAt(kSpot, 2.4f);
    EXPECT_FALSE(PluginCallbackManager::extraScripts);
    RunFor(0.2f);
    // Takes the asker and empties the slot in one step, so that a second request in the next four
    // seconds would be noticed.
    const Ref<Component> asker = std::exchange(PluginCallbackManager::extraScripts, nullptr);
    ASSERT_TRUE(asker);
    RunFor(4);
    EXPECT_FALSE(PluginCallbackManager::extraScripts);

    // The reward goes to whoever is in the slot, so the asker is put back first.
    PluginCallbackManager::extraScripts = asker;
    PluginCallbackManager::reward();
    EXPECT_EQ(Vexa::gamePlay, GamePlay::ArmWrestleMode);
}

TEST_F(BattleZonesTest, OneVideoUnlocksASpotForGood) {
    const auto expectUnlock = [this]<class Locked>(const char* name, GamePlay battle) {
        // The first pass finds the zone locked and earns the reward. The second enters a new
        // sandbox with a new zone of the same name, which must give way to the open object by
        // itself.
        for (const bool unlocked : {false, true}) {
            EnterSandbox();
            GameObject& open = Vexa::stage->AddChild("Open");
            Locked& zone = Put<Locked>();
            zone.Name = name;
            zone.InactiveObjects = {open};
            // Longer than the 2.5 seconds of a full ring, so that the request is pending when the
            // reward is called.
            StandAt(kSpot, 2.7f);
            EXPECT_EQ(open.IsActive(), unlocked);
            EXPECT_EQ(zone.Owner().IsActive(), !unlocked);
            if (unlocked) break;
            PluginCallbackManager::reward();
            EXPECT_EQ(Vexa::gamePlay, battle);
        }
    };
    expectUnlock.operator()<AdZone>("Sumo", GamePlay::SumoMode);
    expectUnlock.operator()<TwerkController>("Twerk", GamePlay::TwerkMode);
}

}  // namespace
}  // namespace brawn
