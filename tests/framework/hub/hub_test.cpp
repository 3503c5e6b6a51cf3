/*
 * Drives the hub through its static interface: screen changes, delayed actions, pauses, sound,
 * alerts, the sandbox and the props a character wears. Vexa holds the current screen, stage,
 * player and match as shared static state, and the tests change it by a call or a key press, let
 * ticks pass and then look at what stands in the scene. Sixty ticks make a second, so many
 * expectations sit one tick either side of a deadline. Values read back from Prefs are expected to
 * be brought into range and reported in the log.
 */
#include "support/hub_test.h"

#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "framework/character/props_manager.h"
#include "framework/gym/gym_modes.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fade image is looked up from the parent of the hub's canvas. An alpha of 0 leaves the view
// clear, and one near 1 hides it.
float FadeCover() {
    return Vexa::canvas->Owner().Parent()->Require("CameraFade").Get<Image>()->color.a;
}

// A fade of one second takes 30 ticks to cover the view and 30 to clear it. The screens change
// places at the darkest point, and buttons work again from that tick, while the picture is still
// clearing.
TEST_F(HubTest, AScreenChangesBehindTheFadeWhileButtonsAreDeaf) {
    const Ref<VexaScreen> intro = Vexa::currentScreen;
    Vexa::StartOptionsScreen(1);
    Tick(29);
    EXPECT_EQ(ScreenName(), "Intro");
    EXPECT_FALSE(EventSystem::IsEnabled());
    EXPECT_GT(FadeCover(), 0.9f);
    Tick();
    EXPECT_EQ(ScreenName(), "Options");
    EXPECT_TRUE(EventSystem::IsEnabled());
    // The reference turns false once its object is gone, which shows that the old screen was
    // destroyed and not merely hidden.
    EXPECT_FALSE(intro);
    Tick(31);
    EXPECT_EQ(FadeCover(), 0);

    // A screen without a fade-out is replaced within the call itself, so no tick is needed before
    // the next check.
    Vexa::currentScreen->hasFadeOut = false;
    Vexa::StartIntroScreen(1);
    EXPECT_EQ(ScreenName(), "Intro");
}

// Of the two requests that can be met, the later one decides where the fade leads. Neither a
// request for a screen the configuration lacks nor the end of the match may cancel it.
TEST_F(HubTest, TheNewestRequestWinsEvenIfTheMatchEndsOrAScreenIsMissing) {
    Vexa::gameEngine = CreateObject("Game");
    Vexa::StartLoadingBattleScreen();
    Vexa::StartOptionsScreen();
    Vexa::StartLevelsMode();
    Vexa::EndGame();
    FinishFade();
    EXPECT_EQ(ScreenName(), "Options");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level Selection Screen not found!")));
}

// Half a second is 30 ticks. The local action counts them during the pause and runs on the last,
// while the synchronized one keeps its whole delay until play resumes.
TEST_F(HubTest, OnlyLocalActionsCountDownDuringAPause) {
    int local = 0, synchronized = 0;
    Vexa::DelayLocalAction([&] { ++local; }, 0.5f);
    Vexa::DelaySynchronizedAction([&] { ++synchronized; }, 0.5f);
    Vexa::PauseGame(true);
    Tick(29);
    EXPECT_EQ(local, 0);
    Tick();
    EXPECT_EQ(local, 1);
    Vexa::DelayLocalAction([&] { ++local; }, 100.0f);
    Tick();
    EXPECT_EQ(local, 2) << "asked for during a pause, it takes one step";

    Vexa::PauseGame(false);
    Tick(29);
    EXPECT_EQ(synchronized, 0);
    // A few ticks more than the one still due, so the check does not hang on the exact step at
    // which the count resumes.
    Tick(10);
    EXPECT_EQ(synchronized, 1);
}

// The whole number 1 is a delay in steps, so both actions fall due together. The one asked for
// last runs first, and by ending the match it has to drop the other before its turn comes.
TEST_F(HubTest, AnActionThatEndsTheMatchDropsTheRest) {
    Vexa::gameEngine = CreateObject("Game");
    Vexa::DelayLocalAction([] { ADD_FAILURE(); }, 1);
    Vexa::DelayLocalAction(Vexa::EndGame, 1);
    Tick(2);
    EXPECT_FALSE(Vexa::gameEngine);
}

TEST_F(HubTest, APauseIsAnnouncedOnceAndEndsWithTheMatch) {
    std::vector<bool> heard;
    Vexa::OnGamePaused.Subscribe(*Vexa::canvas, [&](bool paused) { heard.push_back(paused); });
    for (const bool pause : {true, true, false, true}) Vexa::PauseGame(pause);
    // Ending the match lifts the last pause without announcing it, which is why no closing false
    // is heard.
    Vexa::FireGameEnds();
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_FALSE(Vexa::isPaused());
}

TEST_F(HubTest, MusicIsNotRestartedAndWaitsWhileItIsOff) {
    const AudioClip first{"sounds/coin.wav"}, second{"sounds/punch.wav"};
    const AudioSource& music = *Vexa::musicAudioSource;
    Vexa::PlayMusic(first);
    // The ID belongs to one playback, so a restart of the same clip would show up as a different
    // one.
    const auto voice = music.Voices().at(0).id;
    Vexa::PlayMusic(first);
    EXPECT_EQ(music.Voices().at(0).id, voice);

    Vexa::SetMusic(false);
    // While music is off the clip is only remembered, and turning music on again starts the second
    // clip, not the first.
    Vexa::PlayMusic(second);
    EXPECT_FALSE(music.IsPlaying());
    // The default of 1 makes a key that was never written fail the check.
    EXPECT_EQ(Prefs::GetInt("MusicEnabled", 1), 0);
    Vexa::SetMusic(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip, second);

    Vexa::SetSoundFX(false);
    Vexa::PlaySound(first);
    EXPECT_FALSE(Vexa::soundsAudioSource->IsPlaying());
    // Turning off sound effects turns off haptics as well.
    EXPECT_FALSE(config.haptics);
}

// A message given a position goes to the income list and keeps its lower-case k, while a plain one
// is put in capitals.
TEST_F(HubTest, AlertsAreInCapitalsAndIncomeIsNot) {
    Vexa::ShowAlertMessage("Coming Soon");
    Vexa::ShowAlertMessage("+12.4k", Vec3{10, 20, 0});
    EXPECT_THAT(Alerts(), ElementsAre("COMING SOON"));
    EXPECT_THAT(Alerts(HeaderMenu::kIncomeMessages), ElementsAre("+12.4k"));
}

TEST_F(HubTest, TheNextFightIsWarmedUpAsTheConfigurationAsks) {
    Vexa::gamePlay = GamePlay::VersusMode;
    Vexa::SetPlayer1(config.characters[0]);
    Vexa::SetPlayer2(config.characters[1]);
    Vexa::SetStage(config.stages[0]);
    // Returns the messages of one preload in the order they were logged. Clearing the log first
    // keeps earlier runs out, and the filter ignores unrelated lines.
    const auto warmed = [this] {
        logged.clear();
        Vexa::PreloadBattle();
        std::vector<std::string> lines;
        std::ranges::copy_if(logged, std::back_inserter(lines),
                             [](const std::string& line) { return line.ends_with("Preloaded"); });
        return lines;
    };
    EXPECT_THAT(warmed(), ElementsAre("Hit Effects Preloaded", "Stage Preloaded"));
    config.preloadStage = false;
    EXPECT_THAT(warmed(), ElementsAre("Hit Effects Preloaded"));
    config.preloadHitEffects = false;
    config.preloadStage = true;
    EXPECT_THAT(warmed(), ElementsAre("Stage Preloaded"));
    Vexa::gamePlay = GamePlay::MainMenu;
    EXPECT_THAT(warmed(), ::testing::IsEmpty()) << "the sandbox stands already";
}

TEST_F(HubTest, EnteringTheSandboxAgainLeavesOneWorld) {
    Vexa::StartGymMode();
    const Ref<GameObject> town = Vexa::stage, player = Vexa::player;
    GameConstants::isBeach = true;
    Vexa::StartGymMode();
    Tick();
    // Both references must have died. If either object had survived, two worlds or two players
    // would stand in the scene at once.
    EXPECT_FALSE(town || player);
    EXPECT_EQ(Vexa::stage->name, "Beach");
    EXPECT_EQ(Vexa::stage->Position(), kBeachOrigin);
    EXPECT_THAT(Vexa::mainCamera->Position() - Vexa::player->Position(), IsNear(Vec3{-16.5f, 15, 0}, 0.01f));
    EXPECT_TRUE(GameConstants::IsPlayerAvailable(0));
}

// The options screen is opened here with no sandbox behind it, so going back leads through the
// loading screen, which builds the stage and the player first.
TEST_F(HubTest, TheBackKeyNeverLeadsToAHomeScreenWithoutAWorld) {
    Show(config.gameGUI.optionsScreen);
    Press(Key::Escape);
    FinishFade();
    EXPECT_EQ(ScreenName(), "Loading");
    EXPECT_TRUE(Vexa::player && Vexa::stage);
}

// The drags run from 5 to 200 units in length, yet each must give a speed of 16: only the
// direction counts. A drag of {60, 60} is expected as about {11.3, 11.3}.
TEST_F(HubTest, ThePlayerWalksTheWayOfTheDragAtOneSpeedAndStopsOnRelease) {
    EnterSandbox();
    const Vec2 thumb{270, 400};
    for (const Vec2 drag : {Vec2{0, 90}, {5, 0}, {0, -200}, {-40, 0}, {60, 60}, {-30, -80}}) {
        Input::PushFingerDown(thumb);
        Tick();
        Input::PushFingerMove(thumb + drag);
        // Leaves time to turn and reach full speed before the measurement starts.
        RunFor(0.3f);
        const Vec3 from = Vexa::player->Position();
        RunFor(0.5f);
        const Vec3 velocity = (Vexa::player->Position() - from) / 0.5f;
        const Vec3 seen = glm::inverse(Vexa::mainCamera->Rotation()) * velocity;
        // The camera looks down at a slant, so a step away from it shows partly as height and
        // partly as depth. Joining the two restores the full length, and the sign of the height
        // tells up from down on the screen.
        const Vec2 onScreen{seen.x, std::copysign(std::hypot(seen.y, seen.z), seen.y)};
        EXPECT_THAT(onScreen, IsNear(glm::normalize(drag) * 16.0f, 0.3f));
        EXPECT_THAT(Vexa::player->Forward(), IsNear(Normalized(velocity), 0.02f));

        Input::PushFingerUp();
        RunFor(0.2f);
        const Vec3 stopped = Vexa::player->Position();
        RunFor(0.5f);
        EXPECT_THAT(Vexa::player->Position(), IsNear(stopped, 0.01f));
    }
}

TEST_F(HubTest, StoredIndicesOutOfRangeAreReadAsTheNearest) {
    Prefs::SetInt("Current_Player", -3);
    Prefs::SetInt("SIndexP01", 999);
    Prefs::SetInt("HGIndexP01", -1);
    // The preferences have to be stored before this call, because the player is built from them
    // here.
    EnterSandbox();
    const auto& props = *Vexa::player->Get<PropsManager>();
    EXPECT_EQ(Vexa::GetPlayer1()->characterID, "P01");
    EXPECT_EQ(props.kitIndex, std::ssize(props.kits) - 1);
    EXPECT_EQ(props.headGearIndex, 0);
    EXPECT_THAT(logged, ::testing::Contains(HasSubstr("SIndexP01 is 999")));
}

// The mended value is also written back: 3e38 is used as 1 and is stored as 1 afterwards.
TEST_F(HubTest, StoredVolumesOutsideZeroToOneAreMendedAndSaySo) {
    Prefs::SetFloat(Vexa::MusicVolumeKey, 3e38f);
    Prefs::SetFloat(Vexa::SoundsVolumeKey, -1);
    logged.clear();
    // A hub reads them as it wakes.
    CreateObject("Vexa").Add<Vexa>();
    Tick();
    EXPECT_EQ(Vexa::config.musicVolume, 1);
    EXPECT_EQ(Vexa::config.soundfxVolume, 0);
    EXPECT_EQ(Prefs::GetFloat(Vexa::MusicVolumeKey), 1);
    EXPECT_THAT(logged, ::testing::Contains(
                            HasSubstr("The stored SoundsVolume is -1, which is out of range; using 0")));
}

TEST_F(HubTest, PropsRecolourTheKitAndReplaceTheHeadGear) {
    GameObject& body = Instantiate(config.characters[0].characterPrefab);
    auto& props = *body.Get<PropsManager>();
    const Color skin = props.meshInfo->materials[0].color;
    props.kits = {{.skinMat = {palette::kPink, palette::kGo}}};
    props.headGear = {{}, {.model = Blank("Helmet"), .hidesTallHair = true}, {.model = Blank("Band")}};

    props.ChangeProps(0, 1);
    // The first material is the skin and stays as it was. The colours of a kit start at the
    // second, so its second colour lands in material 2.
    EXPECT_EQ(props.meshInfo->materials[0].color, skin);
    EXPECT_EQ(props.meshInfo->materials[2].color, palette::kGo);
    EXPECT_FALSE(body.Require("Hair").IsActive());
    props.ChangeHeadGear(2);
    // The band does not hide tall hair, so the change has to bring back what the helmet hid as
    // well as remove the helmet.
    EXPECT_TRUE(body.Require("Hair").IsActive());
    ASSERT_EQ(body.Require("HeadGear").ChildCount(), 1);
    EXPECT_EQ(body.Require("HeadGear").Child(0).name, "Band");
}

// A minimal mode that builds its own pop-up, button and canvas. They are assigned before OnShow
// and OfferVariationOnce, which work on them, and Name supplies the end of the key PropCurls.
struct OfferingMode : GymModes {
    void Awake() override {
        Name = "Curls";
        variationPopUp = Owner().AddChild("PopUp").SetActive(false);
        popUpButton = Owner().AddChild("Button");
        btnCanvas = Owner().Add<Canvas>();
        OnShow();
        OfferVariationOnce();
    }
};

TEST_F(HubTest, AVariationIsOfferedOnceAfterTwoWins) {
    const struct {
        int wins, owned;
        bool button, popUp;
    } visits[] = {{1, 0, false, false}, {2, 1, false, false}, {2, 0, true, true}, {2, 0, true, false}};
    // The order of the visits matters, since what the third records makes the fourth show the
    // button without the pop-up. The pop-up opens about three seconds after the visit begins,
    // hence the looks at 2.9 and 3.1 seconds.
    for (const auto& visit : visits) {
        Prefs::SetInt("TierWins", visit.wins);
        Prefs::SetInt("PropCurls", visit.owned);
        auto& mode = CreateObject("Mode").Add<OfferingMode>();
        RunFor(2.9f);
        EXPECT_FALSE(mode.variationPopUp->IsActive());
        RunFor(0.2f);
        EXPECT_EQ(mode.popUpButton->IsActive(), visit.button);
        EXPECT_EQ(mode.variationPopUp->IsActive(), visit.popUp);
        if (visit.popUp) mode.TogglePopUpButton(false);
    }
}

}  // namespace
}  // namespace brawn
