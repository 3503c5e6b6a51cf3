/*
 * Plays whole matches through the Vexa front end, with its screens, sounds, effects and recorder,
 * where the sim tests stop at the rules. The fixture fills in the config and notes match events by
 * name in the order they are raised. Fight begins a match, unlocks it and clears the notes; tests
 * then punch through player 1's controller or set life directly, let time run and compare the
 * notes or RunningFight's state.
 */
#include <filesystem>
#include <set>

#include "content/fight/move_set.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "framework/effects/effects.h"
#include "framework/fight/blendshapes_manager.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/fight/replay_mode.h"
#include "framework/fight/running_fight.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using Names = std::vector<std::string>;

class RunningMatch : public HubTest {
protected:
    RunningMatch() {
        config.moveSet = FighterMoves();
        config.gameGUI.battleGUI = Blank("Hud");
        config.gameGUI.outroCutscene = Blank("Defeat");
        config.gameGUI.replayTools = Blank<ReplayMode>("Recorder");
        Note(Vexa::OnGameBegin, "begin");
        Note(Vexa::OnIntroStart, "intro");
        Note(Vexa::OnIntroFinish, "introduced");
        Note(Vexa::OnRoundBegins, "round");
        Note(Vexa::OnRoundEnds, "round over");
        Note(Vexa::OnTimeOver, "time over");
        Note(Vexa::OnOutroPlayed, "outro");
        Note(Vexa::OnGameEnds, "end");
    }

    // Works for an event of any signature by dropping its arguments and keeping the name.
    template <class... Args>
    void Note(Event<Args...>& event, const char* name) {
        event.Subscribe(*Vexa::fluxCapacitor, [this, name](Args...) { heard.push_back(name); });
    }
    void Begin() { BeginMatch(); }
    // The notes are cleared so that tests see what happens after the start, without the opening
    // events.
    void Fight() {
        Begin();
        Vexa::StartFight();
        heard.clear();
    }
    void Punch() {
        Vexa::GetPlayer1Controller()->PressButton(ButtonPress::Button1);
        Tick(15);
    }
    // Leaves six seconds for the round to end and for the next round or a closing screen to
    // appear.
    void KnockOut(int player) {
        Fighter(player).SetLifePoints(0);
        RunFor(6);
    }
    static ControlsScript& Fighter(int player) { return *Vexa::GetControlsScript(player); }

    Names heard;
};

TEST_F(RunningMatch, GoesFromTheIntrosThroughAFinisherToTheOutro) {
    Begin();
    // The finisher waits its turn behind the intro. Intro events come twice, once for each
    // fighter.
    Fighter(1).CastMove(config.moveSet.Find(kFinishers[0]));
    RunFor(20);
    EXPECT_EQ(heard, (Names{"begin", "intro", "intro", "introduced", "introduced", "round", "round over",
                            "outro", "end"}));
    EXPECT_TRUE(Vexa::player1WonLastBattle);

    // Ending the game must give the view back to the main camera.
    Vexa::EndGame();
    Tick();
    EXPECT_EQ(&Camera::Current()->Owner(), Vexa::mainCamera.Get());
}

TEST_F(RunningMatch, AHitIsHeardBeforeItsDamageWhichTheListenerMayChange) {
    Begin();
    Fix64 lifeWhenHit;
    Vexa::OnHit.Subscribe(*Vexa::fluxCapacitor, [&](const Hit&, const MoveInfo&, ControlsScript& attacker) {
        lifeWhenHit = attacker.opControlsScript->currentLifePoints();
        attacker.myInfo.baseDamage = 70;
    });
    // The match has begun but is not started, so this punch has no effect.
    Punch();
    RunFor(2);
    EXPECT_EQ(Fighter(2).currentLifePoints(), 500) << "locked until the fight is started";

    Vexa::StartFight();
    Punch();
    Vexa::PauseGame(true);
    // The pause falls 15 ticks into the punch, and the whole state must stand still for a second.
    // The blow still ends up costing 70, the damage set by the listener as it was told of the hit.
    const FightState paused = RunningFight::Current().state;
    RunFor(1);
    EXPECT_TRUE(RunningFight::Current().state == paused);
    Vexa::PauseGame(false);
    RunFor(2);
    EXPECT_EQ(lifeWhenHit, 500);
    EXPECT_EQ(Fighter(2).currentLifePoints(), 430);
}

TEST_F(RunningMatch, AFightBehindACutsceneLandsItsBlowsInSilence) {
    config.hitOptions.weakHit.hitSound = config.hitOptions.mediumHit.hitSound = AudioClip{"sounds/punch.wav"};
    Fight();
    // Whatever the fight plays during a punch, tick by tick.
    const auto soundsOfAPunch = [this] {
        // Voices are gathered by id, so a sound that lasts several ticks counts once.
        std::set<std::uint64_t> voices;
        Vexa::GetPlayer1Controller()->PressButton(ButtonPress::Button1);
        for (int tick = 0; tick < 15; ++tick) {
            Tick();
            for (const auto& voice : Vexa::soundsAudioSource->Voices()) voices.insert(voice.id);
        }
        return voices.size();
    };

    GameConstants::InCutscene = true;
    EXPECT_EQ(soundsOfAPunch(), 0u);
    EXPECT_LT(Fighter(2).currentLifePoints(), 500);
    // Lets the silent punch finish before sound is allowed again, so that the second count starts
    // from a quiet fight.
    RunFor(1);
    GameConstants::InCutscene = false;
    EXPECT_EQ(soundsOfAPunch(), 2u) << "the swing and the blow";
}

TEST_F(RunningMatch, TheClockWaitsForTheStartAndThenSettlesTheRound) {
    config.roundOptions.hasTimer = true;
    config.roundOptions.timer = 2;
    Fight();
    // Player 1 has 100 life left against a full opponent and so loses when the 2 seconds are up.
    Fighter(1).SetLifePoints(100);
    RunFor(1.5f);
    EXPECT_TRUE(heard.empty());
    RunFor(4);
    EXPECT_EQ(heard, (Names{"time over", "round over", "outro", "end"}));
    EXPECT_FALSE(Vexa::player1WonLastBattle);
}

TEST_F(RunningMatch, TheLevelsModeOffersOneReviveAfterTheDecidingRound) {
    Vexa::gameMode = GameMode::LevelsMode;
    // Out of three rounds the second loss decides, so the first knockout just moves on to round 2
    // and the second brings up the defeat screen in place of the HUD.
    config.roundOptions.totalRounds = 3;
    Fight();
    KnockOut(1);
    EXPECT_EQ(config.currentRound, 2);
    KnockOut(1);
    EXPECT_EQ(ScreenName(), "Defeat");
    EXPECT_FALSE(Vexa::battleGUI->IsVisible());

    // Reviving takes back the opponent's deciding win, leaving 1, and refills the player's life. A
    // further knockout then goes straight to the outro, with no second offer.
    Vexa::fluxCapacitor->ReviveSuccess(Fighter(2));
    Vexa::HideScreen(Vexa::currentScreen);
    RunFor(2);
    EXPECT_EQ(Fighter(2).roundsWon, 1);
    EXPECT_EQ(Fighter(1).currentLifePoints(), 500);
    EXPECT_FALSE(config.lockInputs);
    EXPECT_EQ(Alerts(), Names{"REVIVED BRO"});

    heard.clear();
    KnockOut(1);
    EXPECT_EQ(heard, (Names{"round over", "outro", "end"}));
}

TEST_F(RunningMatch, TheDentGrowsAndWrapsAndGaugesStopFillingAtAKnockOut) {
    Fight();
    GameObject& body = *Fighter(2).character;
    body.Add<BlendshapesManager>();
    // Starting at 98 brings the count over its edge: 99, then 0, then 1. Both fighters are called
    // in each pass but the count moves by one, as just the second one's body carries the
    // blendshapes.
    GameConstants::punchBagCounter = 98;
    for (const int hits : {99, 0, 1}) {
        Fighter(2).BlendPunchingBag();
        Fighter(1).BlendPunchingBag();
        EXPECT_EQ(GameConstants::punchBagCounter, hits);
    }

    // Gauge 2 goes from 120 to 135. Once the opponent is down, the same call adds nothing.
    Fighter(1).AddGauge(15, 2);
    EXPECT_EQ(Fighter(1).currentGaugesPoints(2), 135);
    Fighter(2).SetLifePoints(0);
    Fighter(1).AddGauge(15, 2);
    EXPECT_EQ(Fighter(1).currentGaugesPoints(2), 135);
}

TEST_F(RunningMatch, EffectsStickToTheBodyAndAreClearedAway) {
    Fight();
    auto& player = ParticleEffectsPlayer::On(*Fighter(1).character);
    // A second copy of the effect makes two play at once, so their ids must be kept apart by the
    // trailing 1 and 2.
    player.particleEffects.push_back(player.particleEffects.front());
    player.PlayParticleEffect();
    // The id contains the current frame, so it has to be put together before the next tick.
    const std::string id = "Sweat" + std::to_string(Vexa::currentFrame);
    const GameObject& head = Fighter(1).character->Require("Head");
    EXPECT_TRUE(head.Find(id + "1"));
    const Ref<GameObject> second = head.Find(id + "2");
    ASSERT_TRUE(second);
    RunFor(1.1f);
    // A finished effect is switched off but kept for a while: asking for the same id returns the
    // same object. Three seconds later it is destroyed and the Ref reads as empty.
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Vexa::SpawnGameObject(effects::Sweat(), Vec3{0}, kNoRotation, 1, id + "2"), second.Get());
    RunFor(3);
    EXPECT_FALSE(second);
}

TEST_F(RunningMatch, ARecordingReplaysToTheSameStateOnEveryStep) {
    Vexa::SetCPU(2, true);
    Fight();
    ReplayMode& recorder = *Vexa::replayMode;
    recorder.StartRecording();
    // This makes 390 ticks, of which the recorder keeps 360 frames.
    for (int tap = 0; tap < 26; ++tap) Punch();
    ASSERT_EQ(recorder.recordedFrames.size(), 360u);
    const FightState live = RunningFight::Current().state;
    EXPECT_LT(live.Player(2).currentLifePoints, 500);

    recorder.Play(1);
    // A copy of the replay's starting state is stepped by hand with the recorded inputs, beside
    // the running replay. The two must agree after each tick, which also shows that a new sim
    // needs nothing but the state.
    FightState again = RunningFight::Current().state;
    for (int frame = 1; frame < 360; ++frame) {
        const auto [one, two] = recorder.recordedFrames[frame].inputs;
        FightSim{again, config.moveSet}.Step(one, two);
        Tick();
        ASSERT_TRUE(RunningFight::Current().state == again) << frame;
    }
    EXPECT_FALSE(recorder.isPlaying);
    // Leaving the replay puts the live fight back exactly where it was.
    recorder.Stop();
    EXPECT_TRUE(RunningFight::Current().state == live);
}

TEST_F(RunningMatch, TheStateLogStaysInTheDataFolder) {
    namespace fs = std::filesystem;
    const fs::path outside = fs::path{testing::TempDir()} / "state_log_test";
    // Clears what an interrupted run may have left, since the checks below depend on the folder
    // being empty.
    fs::remove_all(outside);
    fs::create_directories(outside / "data");
    Application::SetDataFolder(outside / "data");
    Fight();
    const std::int64_t frame = RunningFight::Current().state.frame;

    // A frame other than the current one writes no log.
    Vexa::fluxCapacitor->CreateLogFile(frame + 1);
    EXPECT_TRUE(fs::is_empty(outside / "data"));
    Vexa::fluxCapacitor->CreateLogFile(frame);
    EXPECT_GT(fs::file_size(outside / "data" / config.networkOptions.textFilePath), 0u);

    // All three names lead to the same place beside the data folder: one by stepping up, one by
    // stepping up from a subfolder, one by an absolute path. Each must be refused with a single
    // error, which TakeErrors collects before the next name is tried.
    for (const std::string& name : Names{"../escaped", "a/../../escaped", outside / "escaped"}) {
        config.networkOptions.textFilePath = name;
        Vexa::fluxCapacitor->CreateLogFile(frame);
        EXPECT_FALSE(fs::exists(outside / "escaped")) << name;
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    // The data folder is a setting of the whole application, so it is reset before its directory
    // is deleted.
    Application::SetDataFolder({});
    fs::remove_all(outside);
}

}  // namespace
}  // namespace brawn
