/*
 * Plays the stand-alone slap scene from opening to win or loss, against an opponent or a breakable
 * prop, and checks pay, the next level and the clean-up. Preferences carry the slap power and the
 * opponent's name into the scene, so tests write them before opening it. Each slap is followed by
 * a long enough wait for the next turn or the end panel. A separate test sets health directly and
 * checks how the props break.
 */
#include "content/bouts/old_slap_scene.h"

#include "battles/slap/bonus.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/stand_alone/manager.h"
#include "content/bouts/bonus_props.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "framework/profile/game_constants.h"
#include "platform/local/local_platform.h"
#include "tests/support/hub_test.h"

namespace brawn {
namespace {

class OldSlapSceneTest : public HubTest {
protected:
    OldSlapSceneTest() {
        config.gameGUI.versusModeAfterBattleLoseScreen = Blank("Lose");
        EnterSandbox();
    }

    // Searches anew on each call, because a win replaces the scene and a Manager kept from before
    // would be the old one.
    static Manager& Scene() { return *FindComponent<Manager>(); }
    static CanvasManager& Hud() { return *Scene().duel->canvasmanager; }
    static int Coins() { return GameConstants::GetIntPref(integerPref::Coins); }

    /// Wherever the needle stands.
    static void FixPower(int power) {
        Prefs::SetInt("MinPower", power);
        Prefs::SetInt("MaxPower", power);
    }
    void SlapAndWait() {
        // A fatal check leaves only this helper; the calling test goes on with its next statement.
        ASSERT_TRUE(Scene().duel->TapButton->IsActive());
        Scene().duel->Slap();
        RunFor(7);
    }

    LocalPlatform platform;
};

TEST_F(OldSlapSceneTest, AWinPaysAndLoadsTheNextLevelAgainstWhoeverRetryNames) {
    FixPower(500);
    // No opponent has this name, so the scene must fall back on one of the four it knows.
    Prefs::SetString("Retry", "../nobody");
    OpenOldSlapScene();
    RunFor(1);
    EXPECT_THAT(Scene().enemy->name, ::testing::MatchesRegex("CIT[1-4]"));
    const int coins = Coins();
    SlapAndWait();
    ASSERT_TRUE(Hud().CompletePanel->IsActive());

    Prefs::SetString("Retry", "CIT3");
    CanvasManager& hud = Hud();
    // Called twice to stand for a double press; the total gain must still be 600.
    hud.Get5x();
    hud.Get5x();
    RunFor(2);
    EXPECT_EQ(Coins(), coins + 100 + 500);
    EXPECT_EQ(GlobalValues::Level, 2);
    // A second Manager would mean that the finished level was left running beside the new one.
    ASSERT_EQ(FindComponents<Manager>().size(), 1u);
    EXPECT_EQ(Scene().enemy->name, "CIT3");
    // The name is used up by the load, so it does not decide later opponents too.
    EXPECT_EQ(Prefs::GetString("Retry"), "Null");
    EXPECT_TRUE(FindObject("LoadCanvas")->IsChildOf(Scene().Owner()));
}

TEST_F(OldSlapSceneTest, APropThatBreaksAtTheThirdSlapIsAWin) {
    // Three slaps of 34 make 102, exactly the health of a prop, so the third one breaks it.
    FixPower(34);
    OpenOldSlapBonusLevel();
    RunFor(1);
    EXPECT_FALSE(Scene().enemy);
    for (int i = 0; i < 3; ++i) SlapAndWait();
    EXPECT_TRUE(Hud().CompletePanel->IsActive());
    EXPECT_TRUE(Scene().bonus->Get<Bonus>()->SmallObjects.back()->IsActive());
}

TEST_F(OldSlapSceneTest, APropLeftStandingIsALossThatLeavesNothingBehind) {
    // Three slaps of 33 make 99 and leave 3 of 102, so the prop stands after the last turn.
    FixPower(33);
    OpenOldSlapBonusLevel();
    RunFor(1);
    for (int i = 0; i < 3; ++i) SlapAndWait();
    ASSERT_TRUE(Hud().FailPanel->IsActive());
    Hud().FailNoThanks();
    RunFor(1);
    EXPECT_EQ(ScreenName(), "Lose");
    // The scene shares the world with the rest of the game, so leaving it must remove its objects
    // and turn the main camera back on.
    for (const char* name : {"CITY", "Player", "Piece", "LoadCanvas"}) EXPECT_FALSE(FindObject(name)) << name;
    EXPECT_TRUE(Vexa::mainCamera->IsActive());
}

TEST_F(OldSlapSceneTest, PropsBreakAsFarAsTheirHealthHasFallen) {
    const struct {
        const char* prop;
        // The rows lie on either side of the breaking steps. WaterMelon at 80 has lost two pieces
        // and Fish at 51 six, while SandBag swaps between whole pieces and never shows more than
        // one.
        int health;  // Of 102.
        /// For each piece: hidden, in its place, or loose.
        const char* pieces;
    } cases[]{{"Brick", 100, "oooooooo"},   {"WaterMelon", 80, "LLoooooo"}, {"Fish", 51, "LLLLLLoo"},
              {"Pinata", 0, "LLLLLLLLLLL"}, {"SandBag", 100, "---"},        {"SandBag", 80, "o--"},
              {"SandBag", 51, "-o-"},       {"SandBag", 10, "--o"}};
    for (const auto& [name, health, expected] : cases) {
        GameObject& prop = Instantiate(BonusPropTemplate(name));
        Tick();
        // Taken before the slap, as the last check wants the first child back at this place.
        const Vec3 seat = prop.Child(0).Position();
        GlobalValues::EnemyHealth = health;
        prop.Get<Bonus>()->Slap();
        std::string pieces;
        for (const Ref<GameObject>& piece : prop.Get<Bonus>()->SmallObjects) {
            // The body is looked for first, so a piece that has broken loose counts as L even
            // while it is active.
            pieces += piece->Get<Rigidbody>() ? 'L' : piece->IsActive() ? 'o' : '-';
        }
        EXPECT_EQ(pieces, expected) << name;

        Tick(4);
        // Four ticks after the blow the prop has swung more than 0.2 along z; 1.5 seconds later it
        // must be at rest again.
        EXPECT_GT(prop.Child(0).Position().z, seat.z + 0.2f) << name;
        RunFor(1.5f);
        EXPECT_THAT(prop.Child(0).Position(), IsNear(seat, 0.05f)) << name;
        Destroy(prop);
    }
}

}  // namespace
}  // namespace brawn
