/*
 * Follows a levels-mode fight from the versus screen through the stage cutscene and the fight to
 * the outro, where a beaten player may be revived. The fixture installs the real screens, and its
 * helpers enter the chain at different points: OpenVersus at the start, BeginFight past both
 * screens, LoseTheFight at the outro. Everything is passed along in Vexa's static state, so
 * players, stage and mode have to be set before a screen is opened.
 */
#include "battles/versus/default_cutscene_1.h"
#include "battles/versus/default_outro_cutscene.h"
#include "battles/versus/default_versus_menu.h"
#include "battles/versus/setting_camera_values.h"
#include "content/characters/opponents.h"
#include "content/fight/move_set.h"
#include "engine/animation/animator.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/fight/running_fight.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "services/ads/ad_controller.h"
#include "services/rewards/plugin_callback_manager.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

/// A fight of the levels mode set up as the character selection leaves it, with the real versus screen,
/// cutscenes and stage cutscene.
class LevelFight : public HubTest {
protected:
    LevelFight() {
        GameGUI& gui = config.gameGUI;
        gui.versusScreen = VersusMenuTemplate();
        gui.outroCutscene = OutroCutsceneTemplate();
        gui.levelModeScreen = Blank("Levels");
        gui.battleGUI = Blank("Hud");
        config.moveSet = FighterMoves();
        // The stage is drawn at random in one test and picked by index in others, so each one gets
        // the cutscene.
        for (StageOptions& stage : config.stages) stage.cutScene = PreFightCutsceneTemplate();
    }

    void SetUpMatch(const CharacterInfo& opponent) {
        Vexa::gameMode = GameMode::LevelsMode;
        Vexa::SetPlayer1(config.characters[0]);
        Vexa::SetPlayer2(opponent);
        Vexa::SetCPU(2, true);
    }
    void SetUpMatch() { SetUpMatch(config.characters[1]); }
    /// From the versus screen to the fight.
    DefaultVersusMenu& OpenVersus() {
        Vexa::StartVersusMenu(0);
        // The screen is used straight away, so it has to be open by the time StartVersusMenu
        // returns.
        return *Vexa::currentScreen->Owner().Get<DefaultVersusMenu>();
    }
    // Gives null both when no screen is open and when the open one is of another type, so it also
    // serves to ask whether a screen has gone.
    template <class T>
    T* Current() const {
        return Vexa::currentScreen ? Vexa::currentScreen->Owner().Get<T>() : nullptr;
    }
    static ControlsScript& Fighter(int player) { return *Vexa::GetControlsScript(player); }
    static CharacterInfo AWoman() {
        for (const Leagues league : {Leagues::Beginner, Leagues::Intermediate, Leagues::Expert}) {
            for (const CharacterInfo& opponent : LeagueOpponents(league)) {
                if (opponent.gender == Gender::Female) return opponent;
            }
        }
        // ADD_FAILURE marks the test as failed but does not leave it, hence the empty character
        // that follows.
        ADD_FAILURE() << "no woman in the leagues";
        return {};
    }

    void BeginFight() {
        SetUpMatch();
        // Versus screen and cutscene are passed over here, so the mode and the stage are set by
        // hand before StartGame.
        Vexa::gamePlay = GamePlay::VersusMode;
        Vexa::SetStage(config.stages[1]);
        Vexa::StartGame(0);
        RunFor(4);
        Vexa::StartFight();
    }
    /// A running fight in which the player is knocked out, which opens the outro.
    DefaultOutroCutscene& LoseTheFight() {
        BeginFight();
        Fighter(1).SetLifePoints(0);
        // The wait ends on the first tick that shows the outro, so the times in the tests count
        // from its opening. It gives up after 600 ticks.
        for (int tick = 0; tick < 600 && !Current<DefaultOutroCutscene>(); ++tick) Tick();
        return *Current<DefaultOutroCutscene>();
    }
};

TEST_F(LevelFight, TheVersusScreenPosesBothAndThenOpensTheDrawnStagesCutscene) {
    SetUpMatch(AWoman());
    DefaultVersusMenu& versus = OpenVersus();
    // A podium's first child is the fighter. His Blend value, cut to a whole number, tells which
    // pose was chosen; two are allowed on each side, since the choice between them is open.
    const auto pose = [](const GameObject& podium) {
        return static_cast<int>(podium.Child(0).Get<Animator>()->GetFloat("Blend"));
    };
    EXPECT_THAT(pose(*versus.playerPosition), ::testing::AnyOf(2, 3));
    EXPECT_THAT(pose(*versus.opponentPosition), ::testing::AnyOf(0, 1));

    // These two waits bracket the automatic start: the screen is still there at 1.4 seconds and
    // has begun to leave by 1.6.
    RunFor(1.4f);
    EXPECT_EQ(Current<DefaultVersusMenu>(), &versus);
    RunFor(0.2f);
    FinishFade();
    ASSERT_NE(Current<DefaultCutscene_1>(), nullptr);
    const std::string stage = Vexa::GetStage()->stageName;
    EXPECT_THAT(stage, ::testing::AnyOf("Stage0", "Stage1", "Stage2", "Stage3"));
    // The drawn stage may be any of the four, so the environment is compared with the stage that
    // Vexa holds and not with a fixed name.
    EXPECT_EQ(Current<DefaultCutscene_1>()->temp_environment->name, stage) << "shot on the fight's stage";
}

TEST_F(LevelFight, BackingOutInTimeCallsTheStartOffAndTheStartHappensOnce) {
    SetUpMatch();
    OpenVersus();
    RunFor(1);
    Vexa::currentScreen->OnBackBtn();
    // Three seconds after opening, the automatic start would long have come, so a count of zero
    // shows that going back called it off.
    RunFor(2);
    EXPECT_EQ(ScreenName(), "Levels");
    EXPECT_EQ(std::ranges::count(logged, "start cutscene called"), 0);

    DefaultVersusMenu& again = OpenVersus();
    again.StartGameBtn();
    again.StartGameBtn();
    // This wait also runs past the automatic start. Two presses and the timer together may log
    // only one start.
    RunFor(3);
    EXPECT_EQ(std::ranges::count(logged, "start cutscene called"), 1);
}

TEST_F(LevelFight, TheInfoNamesBothAndShowsRanksOnceTheLadderHasThem) {
    // The ladder's next opponent is not always the one on the podium: a level or a challenge brings its own.
    GameConstants::oppName = "Leg Day Larry";
    SetUpMatch();
    ASSERT_EQ(Vexa::GetPlayer2()->characterName, "Duke");
    Vexa::GetPlayer2()->lifePoints = 640;
    // A text that is hidden, itself or through a parent, reads as a dash, so that one comparison
    // covers both wording and visibility.
    const auto texts = [](const VersusMenuInfo& info) {
        std::vector<std::string> shown;
        for (const Ref<Text>& text :
             {info.pName, info.oName, info.pRank, info.oRank, info.pHealth, info.oHealth})
            shown.push_back(text->Owner().IsActiveInHierarchy() ? text->text : "-");
        return shown;
    };
    const std::string health = std::to_string(GameConstants::GetHealth());
    EXPECT_EQ(texts(*OpenVersus().info->Get<VersusMenuInfo>()),
              (std::vector<std::string>{"YOU", "DUKE", "-", "-", health, "640"}));

    // A player at rank 6 faces the man one place above him, at rank 5. Until a rank was set, both
    // ranks were hidden.
    GameConstants::playerRank = 6;
    // The life points are set anew so that the second opening starts from the same 640, whatever
    // the first did with them.
    Vexa::GetPlayer2()->lifePoints = 640;
    EXPECT_EQ(texts(*OpenVersus().info->Get<VersusMenuInfo>()),
              (std::vector<std::string>{"YOU", "DUKE", "RANK 6", "RANK 5", health, "640"}));
}

TEST_F(LevelFight, TheDifficultyTierScalesTheOpponentAndRoundsHalvesToEven) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4 for attack, 502 * 1.25 = 627.5
    // gives 628, and 101 * 0.5 = 50.5 gives 50. Ordinary rounding up would give 3 and 51. Damage
    // stays a float, 50 * 1.5 = 75.
    struct {
        float ai, power, health;
        int life;
        int attack, move;
        float damage;
        int scaledLife;
    } cases[] = {{2.5f, 1.5f, 1.5f, 500, 2, 1, 75, 750},
                 {3.5f, 1, 1.25f, 502, 4, 2, 50, 628},
                 {1.4f, 2, 0.5f, 101, 1, 1, 100, 50}};
    auto& profile = CreateObject("Difficulty").Add<PlayerDifficulityProfile>();
    // The static functions work through this instance, so it is set before the first value is
    // saved.
    PlayerDifficulityProfile::_instance = profile;
    profile.customDifficulity = {{.attribute = AIAttributes::Health},
                                 {.attribute = AIAttributes::Power},
                                 {.attribute = AIAttributes::AI}};
    for (const auto& each : cases) {
        PlayerDifficulityProfile::SaveCustomDifficulity(
            {.attribute = AIAttributes::AI, .currentValue = each.ai});
        PlayerDifficulityProfile::SaveCustomDifficulity(
            {.attribute = AIAttributes::Power, .currentValue = each.power});
        PlayerDifficulityProfile::SaveCustomDifficulity(
            {.attribute = AIAttributes::Health, .currentValue = each.health});
        // Each case starts from the untouched character; scaling the previous result again would
        // pile the factors up.
        CharacterInfo opponent = config.characters[1];
        opponent.lifePoints = each.life;
        opponent.baseDamage = 50;
        // Two sets, so that a scaling which reached only the first would show.
        opponent.aiInstructionsSet = {{}, {}};
        SetUpMatch(opponent);
        OpenVersus();
        const CharacterInfo& scaled = *Vexa::GetPlayer2();
        for (const AIInstructionsSet& set : scaled.aiInstructionsSet) {
            EXPECT_EQ(set.rulesGenerator.attackFrequency, each.attack) << each.ai;
            EXPECT_EQ(set.rulesGenerator.moveFrequency, each.move) << each.ai;
        }
        EXPECT_FLOAT_EQ(scaled.baseDamage, each.damage);
        EXPECT_EQ(scaled.lifePoints, each.scaledLife);
    }
}

TEST_F(LevelFight, ThePreFightCutsceneEndsInAFightWithTheTownTornDown) {
    // The sandbox is entered first so that there is a town and a walking player to be torn down.
    EnterSandbox();
    SetUpMatch();
    Vexa::SetStage(config.stages[3]);
    Vexa::StartEnvironmentCutscene(0);
    DefaultCutscene_1& cutscene = *Current<DefaultCutscene_1>();
    EXPECT_EQ(cutscene.temp_environment->name, "Stage3");
    EXPECT_FALSE(Vexa::gameRunning);

    // One second more than the cutscene lasts leaves time for the fight to be set up.
    RunFor(cutscene.cutsceneLenght + 1);
    EXPECT_EQ(Vexa::gamePlay, GamePlay::VersusMode);
    EXPECT_FALSE(Vexa::player);
    EXPECT_FALSE(Vexa::stage);
    EXPECT_TRUE(Vexa::gameRunning);
    ASSERT_TRUE(Vexa::p2ControlsScript);
    EXPECT_TRUE(Vexa::GetCPU(2));
    EXPECT_EQ(Current<DefaultCutscene_1>(), nullptr);
}

TEST_F(LevelFight, RefusingTheReviveJumpsToTheWinnersTriumphAndEndsTheFight) {
    DefaultOutroCutscene& outro = LoseTheFight();
    EXPECT_FALSE(Fighter(1).character->IsActive());
    EXPECT_FALSE(outro.offer->IsActive());
    RunFor(5);
    ASSERT_TRUE(outro.offer->IsActive());

    outro.NoThanksBtn();
    EXPECT_FALSE(outro.offer->IsActive());
    EXPECT_FLOAT_EQ(outro.playableDirector->GetTime(), DefaultOutroCutscene::kRefusalTime);
    // The refusal only moves the timeline forward. The fight is still running at that moment, and
    // it ends when the timeline has played out its last stretch, within the next second.
    EXPECT_TRUE(Vexa::gameRunning);
    RunFor(1);
    EXPECT_FALSE(Vexa::gameRunning);
    EXPECT_EQ(RunningFight::Current().matchWinner, 2);
}

TEST_F(LevelFight, AnOfferLetPassRunsOnToTheDefeat) {
    DefaultOutroCutscene& outro = LoseTheFight();
    RunFor(12.95f);
    EXPECT_FALSE(outro.offer->IsActive());
    EXPECT_TRUE(outro.playableDirector->IsPlaying());
    // The timelines are told apart by their length: still the first one, so nothing has switched
    // to the revival.
    EXPECT_EQ(outro.playableDirector->GetTimeline().Duration(), outro.timelines[0].Duration());
    RunFor(1);
    EXPECT_EQ(RunningFight::Current().matchWinner, 2);
}

TEST_F(LevelFight, AVideoThatFailsGivesTheOfferBack) {
    DefaultOutroCutscene& outro = LoseTheFight();
    RunFor(5);
    // With no ads at all the request fails at once.
    outro.ReviveBtn();
    EXPECT_TRUE(outro.reviveBtn->IsInteractable());
    EXPECT_TRUE(outro.noThanksBtn->IsInteractable());
    EXPECT_TRUE(outro.playableDirector->IsPlaying());
    EXPECT_FALSE(outro.revived);
    // And news of somebody else's video changes nothing.
    outro.playableDirector->Pause();
    AdController::cancelRewardedAdMethod.Raise();
    EXPECT_FALSE(outro.playableDirector->IsPlaying());
}

TEST_F(LevelFight, APaidReviveGetsThePlayerUpAndStartsTheRoundAgain) {
    DefaultOutroCutscene& outro = LoseTheFight();
    RunFor(5);
    ASSERT_EQ(Fighter(2).roundsWon, 1);
    // Arming the callback and calling it takes the place of a video watched to the end, so the
    // test needs no ads.
    PluginCallbackManager::Arm(PluginCallbackManager::ReviveMe, &outro);
    PluginCallbackManager::ReviveMe();
    EXPECT_TRUE(outro.revived);
    EXPECT_FALSE(outro.offer->IsActive());
    EXPECT_EQ(outro.playableDirector->GetTimeline().Duration(), outro.timelines[1].Duration());

    // The outro is destroyed on the way, after which the plain reference must not be used. The Ref
    // can still be asked, and the duration in the next line is read before the run starts.
    const Ref<DefaultOutroCutscene> gone = outro;
    RunFor(outro.timelines[1].Duration() + 2);
    EXPECT_FALSE(gone);
    // The opponent had been credited with a win when the player went down; the revival takes it
    // back, though the round counter moves on to 2.
    EXPECT_EQ(Fighter(2).roundsWon, 0);
    EXPECT_TRUE(Fighter(1).character->IsActive());
    EXPECT_EQ(config.currentRound, 2);
    EXPECT_GT(Fighter(1).currentLifePoints(), 0) << "the new round has filled it again";
    EXPECT_EQ(Alerts(), std::vector<std::string>{"REVIVED BRO"});
}

TEST_F(LevelFight, TheCraterTakesTheKitColourOrElseTheDefault) {
    CharacterInfo bare = config.characters[0];
    // This prefab builds nothing, so there is no PropsManager to take a colour from and the
    // default has to step in.
    bare.characterPrefab = {"Bare", [](GameObject&) {}};
    GameObject& dressed = Instantiate(config.characters[0].characterPrefab);
    const Color kit = dressed.Get<PropsManager>()->KitColor(kClear);
    const Color otherwise = DefaultOutroCutscene{}.defaultMeteorMaterial;
    // If the two colours were equal, the loop could not tell which of them had been used.
    ASSERT_NE(kit, otherwise);
    for (const auto& [player, expected] :
         {std::pair{config.characters[0], kit}, std::pair{bare, otherwise}}) {
        SetUpMatch();
        Vexa::SetPlayer1(player);
        // The outro is made and shown by hand, without a fight, since the colour depends only on
        // player 1.
        auto& outro = *Instantiate(OutroCutsceneTemplate()).Get<DefaultOutroCutscene>();
        outro.OnShow();
        ASSERT_FALSE(outro.meshData.empty());
        for (const Ref<MeshRenderer>& renderer : outro.meshData)
            EXPECT_EQ(renderer->materials.at(0).color, expected) << player.characterPrefab.name;
        DestroyImmediate(outro.Owner());
    }
}

TEST_F(LevelFight, AStagesCameraValuesReachTheFightsCamera) {
    BeginFight();
    // The values arrive when the fight is already running, and a single tick has to carry them to
    // the camera.
    auto& values = CreateObject("Stage").Add<SettingCameraValues>();
    values.playerOneOffset = {0, 1, 2};
    values.mountOffset = {3, 0, 0};
    values.playerTwoDolly = 4;
    Tick();
    const CameraScript& camera = *Vexa::cameraScript;
    EXPECT_EQ(camera.playerOneOffset, (Vec3{0, 1, 2}));
    EXPECT_EQ(camera.mountOffset, (Vec3{3, 0, 0}));
    EXPECT_EQ(camera.playerTwoDolly, 4);
    EXPECT_EQ(camera.mountDolly, 0);
}

}  // namespace
}  // namespace brawn
