/*
 * Exercises the behaviour that screens share: cutscenes over the sandbox, menus worked by keys,
 * the way back from a menu and the pause of a bout. Each test puts a small screen of its own into
 * the hub, sends it keys, touches or skips, and checks where the player ends up. What a screen
 * borrows while it is open, such as the camera, the light or the clock, has to be returned however
 * it closes.
 */
#include "engine/timeline/playable_director.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/screens/cut_scene_base.h"
#include "framework/screens/menu_screens.h"
#include "framework/screens/pause_screen.h"
#include "framework/screens/vexa_screen_extensions.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

// Sets the cutscene stage's light to pink so that borrowed light can be told from the town's, and
// counts in restored how often the ending calls back. The skip points lie at 4 and 8 seconds.
class Cutscene : public HubTest {
protected:
    /// Ten seconds long, opened over the sandbox as a level-up does it.
    Cutscene() {
        EnterSandbox();
        config.stages[GlobalInfo::kCutsceneStage].ambientColor = palette::kPink;
        Vexa::ActivateUiAC = [this] { ++restored; };
        const auto build = [](GameObject& root) {
            auto& base = root.Add<CutSceneBase>();
            base.BuildSet(Timeline{10});
            base.skip_timer = {4, 8};
        };
        GameConstants::tempscreen = scene = Instantiate({"Cutscene", build}).Get<CutSceneBase>();
        scene->StartGame();
        Tick();
    }
    // The scene must be gone, with the main camera current again and drawing its default layers.
    // The light is compared with that of the stage set now, which need not be the one the cutscene
    // opened over.
    void ExpectTheTownBack() {
        EXPECT_FALSE(scene);
        EXPECT_FALSE(GameConstants::InCutscene);
        EXPECT_EQ(Camera::Current(), Camera::Main());
        EXPECT_EQ(Camera::Main()->cullingMask, Camera{}.cullingMask);
        EXPECT_EQ(RenderSettings::Current().ambientLight, Vexa::GetStage()->ambientColor);
    }

    Ref<CutSceneBase> scene;
    int restored = 0;
};

TEST_F(Cutscene, PlaysOnItsOwnSetAndASkipShortensTheWait) {
    EXPECT_EQ(Camera::Current()->Owner().Parent(), &scene->Owner());
    EXPECT_EQ(scene->temp_environment->Position(), CutSceneBase::kSetOrigin);
    EXPECT_EQ(RenderSettings::Current().ambientLight, palette::kPink);
    EXPECT_FALSE(GameConstants::InactiveinSandbox);
    scene->SkipBtn();
    EXPECT_EQ(scene->playableDirector->GetTime(), 4);
    // The skip leaves 10 - 4 = 6 seconds to play, so nothing has ended after 5.9 and the callback
    // has run once after 6.1.
    RunFor(5.9f);
    EXPECT_EQ(restored, 0);
    RunFor(0.2f);
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(GameConstants::InactiveinSandbox);
    ExpectTheTownBack();
}

// At 8.5 seconds no skip point lies ahead, so a skip ends the scene. The second press arrives
// before the scene is gone and must not run the ending again.
TEST_F(Cutscene, SkippingPastTheLastPointEndsItOnce) {
    RunFor(8.5f);
    scene->SkipBtn();
    scene->SkipBtn();
    Tick(2);
    EXPECT_EQ(restored, 1);
    ExpectTheTownBack();
}

// The stage changes while the cutscene runs, and the scene is then destroyed without reaching its
// end. Restoring the light remembered from the opening would overwrite the dusk of the new stage.
TEST_F(Cutscene, CutShortItStillGivesTheViewBackAndKeepsANewStagesLight) {
    Vexa::SetStage({.stageName = "Night", .ambientColor = palette::kDusk});
    DestroyImmediate(scene->Owner());
    ExpectTheTownBack();
}

struct KeyMenu : VexaScreen {
    void DoFixedUpdate(const StepInputs& inputs) override {
        VexaScreenExtensions::DefaultNavigationSystem(*this, inputs);
    }
};

using ScreenBases = HubTest;

TEST_F(ScreenBases, KeysMoveARingOverTheUsableControlsAndPressThem) {
    GameObject& menu = Show(Blank<KeyMenu>("Menu")).Owner();
    std::string pressed;
    const std::pair<const char*, Vec2> buttons[] = {
        {"Right", {200, 300}}, {"Left", {-200, 300}}, {"Off", {200, 0}}, {"Low", {200, -300}}};
    for (const auto& [name, place] : buttons) {
        GameObject& button = menu.AddChild(name);
        button.Add<RectTransform>().anchoredPosition = place;
        // Capturing by reference works beyond the loop because button refers to the menu's own
        // child, which lives on.
        button.Add<Button>().AddListener(name, [&] { pressed = button.name; });
    }
    menu.Require("Off").Get<Button>()->SetInteractable(false);

    // The first key brings the ring to Left. Going down from Right passes over Off, which is
    // disabled, to reach Low, and another step down wraps round to the top.
    const std::pair<Key, const char*> moves[] = {
        {Key::Down, "Left"}, {Key::Right, "Right"}, {Key::Down, "Low"}, {Key::Down, "Right"}};
    for (const auto& [key, expected] : moves) {
        Press(key);
        EXPECT_EQ(menu.Require("FocusRing").Parent()->name, expected);
    }
    Vexa::currentScreen->wrapInput = false;
    // Without wrapping there is nothing above Right, so the ring stays there and Return presses
    // it.
    Press(Key::Up);
    Press(Key::Return);
    EXPECT_EQ(pressed, "Right");

    // A touch takes the ring away, since it is of use only to someone working with keys.
    Input::PushFingerDown({1, 1});
    Tick();
    EXPECT_FALSE(menu.Find("FocusRing"));
    Vexa::currentScreen->firstSelectableGameObject = menu.Require("Low");
    EXPECT_EQ(VexaScreenExtensions::FindFirstSelectable(*Vexa::currentScreen)->Name(), "Low");
}

TEST_F(ScreenBases, BackLeadsToWhereThePlayerCameFrom) {
    config.gameGUI.levelModeScreen = Blank("Levels");
    config.gameGUI.challangeMenuScreen = Blank("Challenges");
    const struct {
        Template screen;
        GameMode mode;
        const char* expected;
    } cases[] = {
        {Blank<VersusMenu>("Versus"), GameMode::Challanges, "Challenges"},
        {Blank<VersusMenu>("Versus"), GameMode::PortraitMode, "Levels"},
        {Blank<PlayerSelectionMenu>("Selection"), GameMode::LevelsMode, "Levels"},
        {Blank<PlayerSelectionMenu>("Selection"), GameMode::PortraitMode, "Loading"},
    };
    // The same menu leads to different places depending on the mode. The last case would go home,
    // but no sandbox stands yet, so it passes through the loading screen.
    for (const auto& [screen, mode, expected] : cases) {
        Vexa::gameMode = mode;
        Show(screen);
        Press(Key::Escape);
        FinishFade();
        EXPECT_EQ(ScreenName(), expected);
    }
}

TEST_F(ScreenBases, LeavingABoutsPauseRestartsTheClock) {
    Vexa::HideScreen(Vexa::currentScreen);
    Vexa::gamePlay = GamePlay::TwerkMode;
    Vexa::TwerkMode = CreateObject("Twerk");
    // The plain exit has to come first: repeating the bout removes the mode's object, which is
    // created only once, before the loop.
    for (const bool repeat : {false, true}) {
        const Ref<PauseScreen> pause = CreateObject("Pause").Add<PauseScreen>();
        Time::SetScale(0);
        if (repeat) pause->RepeatBattle();
        Press(Key::Escape);
        EXPECT_FALSE(pause);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(!Vexa::TwerkMode, repeat);
    }
}

}  // namespace
}  // namespace brawn
