/*
 * Checks the muscle pump, the morph cutscene and the trial cutscene by stepping simulated time and
 * reading the results off live objects. The fixture stores a muscle value and enters the sandbox;
 * a shared helper then instantiates a cutscene and shows it as the current temporary screen. The
 * Refs it returns double as liveness checks, since they test false once the scene is gone.
 */
#include "engine/render/mesh_renderer.h"
#include "framework/character/morph_controller.h"
#include "framework/character/props_manager.h"
#include "meta/cutscenes/default_trial_cutscene.h"
#include "meta/cutscenes/morph_cutscene.h"
#include "meta/home/default_main_menu.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class LevelUp : public HubTest {
protected:
    LevelUp() {
        // Stored before the sandbox is entered, so the player starts from it; the 20, 60 and 140
        // expected below are all measured from this 40.
        GameConstants::SetIntPref(integerPref::MorphValue, 40);
        EnterSandbox();
    }
    template <class T>
    static Ref<T> Open(const Template& cutscene) {
        T* scene = Instantiate(cutscene).Get<T>();
        // Set before OnShow, so the scene is already the registered screen when its own start-up
        // code runs.
        GameConstants::tempscreen = scene;
        scene->OnShow();
        return scene;
    }
    static float Muscle(const GameObject& body) {
        return body.Get<MorphController>()->morphRenderer->GetBlendShapeWeight(0);
    }
};

TEST_F(LevelUp, ThePumpSwellsAndSettles) {
    EXPECT_EQ(Muscle(*Vexa::player), 40);
    Vexa::player->Get<MorphController>()->UpdateMuscles();
    // The pump adds 100 to the stored 40 and swells the body by 3%, 4 * 1.03 = 4.12. Both must
    // come back exactly, or repeated pumps would drift.
    EXPECT_EQ(Muscle(*Vexa::player), 140);
    EXPECT_FLOAT_EQ(Vexa::player->LocalScale().x, 4.12f);
    RunFor(0.3f);
    EXPECT_EQ(Muscle(*Vexa::player), 40);
    EXPECT_EQ(Vexa::player->LocalScale().x, 4);
}

TEST_F(LevelUp, TheMorphGrowsFromTheOldSizeToBeyondTheNew) {
    const Ref<MorphCutscene> scene = Open<MorphCutscene>(MorphCutsceneTemplate());
    RunFor(0.2f);
    // The show starts 20 below the stored 40 and ends 20 above it. It has closed itself by 0.2 + 3
    // + 1.2 = 4.4 seconds.
    EXPECT_EQ(Muscle(*scene->player), 20);
    RunFor(3);
    EXPECT_EQ(Muscle(*scene->player), 60);
    RunFor(1.2f);
    EXPECT_FALSE(scene);
}

TEST_F(LevelUp, TheMorphShowsThePlayersOwnFighterInHisOwnKitAndHeadGear) {
    const std::string duke = Vexa::GetCharacterID(1);
    GameConstants::UnlockItem(GameConstants::OwnershipKey(duke), true);
    GameConstants::SetIntPref(integerPref::Current_Player, 1);
    GameConstants::SetKitIndex(duke, 2);
    GameConstants::SetHeadGearIndex(duke, 1);
    const Ref<MorphCutscene> scene = Open<MorphCutscene>(MorphCutsceneTemplate());
    const auto* props = scene->player->Get<PropsManager>();
    ASSERT_TRUE(props);
    EXPECT_EQ(scene->player->name, config.characters[1].characterPrefab.name);
    EXPECT_EQ(props->kitIndex, 2);
    EXPECT_EQ(props->headGearIndex, 1);
}

class LevelUpAtHome : public LevelUp {
protected:
    LevelUpAtHome() {
        GameConstants::SetIntPref(integerPref::GamePlayed, 1);
        config.gameGUI.mainMenuScreen = MainMenuTemplate({});
        // The base constructor entered the sandbox before mainMenuScreen was set, so it is entered
        // again for the menu to exist.
        EnterSandbox();
    }
};

TEST_F(LevelUpAtHome, TheWardrobeButtonKeepsOutOfTheShowAndComesBackAfterIt) {
    const Ref<GameObject> wardrobe = DefaultMainMenu::instance->kitsMenu;
    ASSERT_TRUE(wardrobe->IsActive());
    const Ref<MorphCutscene> scene = Open<MorphCutscene>(MorphCutsceneTemplate());
    RunFor(1);
    EXPECT_FALSE(wardrobe->IsActive());
    // Whatever shows it meanwhile, the next frame of the show hides it again.
    wardrobe->SetActive(true);
    Tick(1);
    EXPECT_FALSE(wardrobe->IsActive());
    RunFor(4);
    ASSERT_FALSE(scene);
    EXPECT_TRUE(wardrobe->IsActive());
}

TEST_F(LevelUp, TheTrialWaitsForAnAnswerButMakesWayForTheNextLevelUp) {
    const Ref<DefaultTrialCutscene> trial = Open<DefaultTrialCutscene>(TrialCutsceneTemplate());
    RunFor(20);
    ASSERT_TRUE(trial);
    EXPECT_TRUE(trial->Owner().Require("Offer").IsActive());
    Open<MorphCutscene>(MorphCutsceneTemplate());
    Tick(2);
    EXPECT_FALSE(trial);
    // The flag must outlast the trial's departure, because the morph that replaced it is still
    // running.
    EXPECT_TRUE(GameConstants::InCutscene);
}

}  // namespace
}  // namespace brawn
