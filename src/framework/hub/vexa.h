#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "framework/config/enums.h"
#include "framework/fix64.h"
#include "framework/screens/header_menu.h"

namespace brawn {

class AudioSource;
class CameraScript;
class Canvas;
class CharacterSandboxMovement;
class ControlsScript;
class FluxCapacitor;
class GymModes;
class ReplayMode;
class VexaController;
class VexaScreen;
struct AudioClip;
struct ChallangeInfo;
struct CharacterInfo;
struct GlobalInfo;
struct Hit;
struct MoveInfo;
struct MoveParticleEffect;
struct Sprite;
struct StageOptions;
enum class AIEngine;
enum class BasicMoveReference;
enum class BodyPart;
enum class ButtonPress;

/// The hub: the screens, the header, the sound, and which world or match is running. One component of the
/// main scene brings it to life; everything else about it is static.
class Vexa final : public Component {
public:
    static GlobalInfo& config;

    // Screens (vexa_screens.cpp)

    static inline Ref<Canvas> canvas;
    /// False from the end of the tick in which it was hidden.
    static inline Ref<VexaScreen> currentScreen;
    /// With the screen that is going, if any, and the template of the one that is coming.
    static inline auto& OnScreenChanged = PerRun<Event<VexaScreen*, const Template&>>();

    /// Builds the screen and makes it the current one. It hides nothing. Both ignore a missing screen.
    static void ShowScreen(const Template& screen);
    static void HideScreen(Ref<VexaScreen> screen);

    /// In seconds, half to fade out and half to fade in. Without one, the screen's usual time.
    using Fade = std::optional<float>;
    /// Replaces the current screen: at once, or after the fade out if that screen has one. The newest request
    /// wins. A missing template is logged under `label`.
    static void StartScreen(const Template& screen, std::string_view label, Fade fadeTime = {});
    static void StartIntroScreen(Fade fadeTime = {});
    /// Builds the sandbox first if there is none, so that the player is never stranded.
    static void StartMainMenuScreen(Fade fadeTime = {});
    static void StartLoadingBattleScreen(Fade fadeTime = {});
    static void StartOptionsScreen(Fade fadeTime = {});
    static void StartPlayerSelectionMenu(Fade fadeTime = {});
    static void StartStageSelectionScreen(Fade fadeTime = {});
    static void StartModeSelectionMenu(Fade fadeTime = {});
    static void StartLevelsMode(Fade fadeTime = {});
    static void StartVersusMenu(Fade fadeTime = {});
    static void StartTrainingMode(Fade fadeTime = {});
    static void StartChallangesMenu(Fade fadeTime = {});
    static void StartChallangeFailedMenu(Fade fadeTime = {});
    static void StartChallangePassedMenu(Fade fadeTime = {});
    static void StartSpinningWheel(Fade fadeTime = {});
    static void StartSearchMatchScreen(Fade fadeTime = {});
    static void StartStoryModeContinueScreen(Fade fadeTime = {});
    static void StartVersusModeAfterBattleScreen(Fade fadeTime = {});
    static void StartVersusModeAfterBattleLoseScreen(Fade fadeTime = {});
    static void StartOnlineModeAfterBattleScreen(Fade fadeTime = {});
    static void StartCutscene(const Template& cutscene, Fade fadeTime = {});
    static void StartEnvironmentCutscene(Fade fadeTime = {});
    static void StartMorphCutscene();
    /// Marks the story's current battle as won, and shows the conversation that follows it.
    static void WonStoryModeBattle(Fade fadeTime = {});

    static const Template& GetMainMenuScreen();
    static const Template& GetDebugMenu();
    static const Template& GetTrialCutscene();
    static const Template& GetMorphCutscene();

    /// The home screen's way to get its interface back when a cutscene ends.
    static inline auto& ActivateUiAC = PerRun<std::function<void()>>();
    static void ActivatingUIAfterCutscene();
    static inline Ref<GameObject> tutorialImage;
    static void Quit();

    // The header and alerts (vexa_header.cpp)

    static inline Ref<GameObject> header;
    static inline Ref<HeaderMenu> headerMenu;

    static void ShowHeader();
    static void HideHeader();
    /// In the middle of the screen, in capitals.
    static void ShowAlertMessage(std::string_view message);
    static void ShowAlertMessage(std::string_view message, const Sprite& icon);
    /// Takes the centre alerts down at once, for a call that comes where they stand.
    static void ClearAlertMessages();
    /// Earned coins, floating at a place on the canvas. It starts at scale 0.
    static void ShowAlertMessage(std::string_view message, Vec3 position);

    // Delayed actions, counted in fight steps (vexa.cpp). Ending a match drops them all. They outlive
    // whoever asked, so they hold on to nothing but a `Ref`.

    /// The fight engine's own time scale; 0 is paused.
    static inline Fix64& timeScale = PerRun<Fix64>(1);
    static Fix64 fixedDeltaTime();
    /// These count down even while the game is paused.
    static void DelayLocalAction(std::function<void()> action, Fix64 seconds);
    static void DelayLocalAction(std::function<void()> action, int steps);
    static void DelaySynchronizedAction(std::function<void()> action, Fix64 seconds);
    static void DelaySynchronizedAction(std::function<void()> action, int steps);
    // Without these a float would pass for a number of steps.
    static void DelayLocalAction(std::function<void()> action, float seconds) {
        DelayLocalAction(std::move(action), Fix64{seconds});
    }
    static void DelaySynchronizedAction(std::function<void()> action, float seconds) {
        DelaySynchronizedAction(std::move(action), Fix64{seconds});
    }

    // Sound and settings (vexa_audio.cpp)

    static constexpr const char* MusicEnabledKey = "MusicEnabled";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SoundsEnabledKey = "SoundsEnabled";
    static constexpr const char* SoundsVolumeKey = "SoundsVolume";
    static constexpr const char* DifficultyLevelKey = "DifficultyLevel";
    /// 0 for a rival who fights at random, 1 for one who weighs up the fight.
    static constexpr const char* AIEngineKey = "AIEngine";
    static constexpr const char* DebugModeKey = "DebugMode";
    static inline Ref<AudioSource> musicAudioSource;
    static inline Ref<AudioSource> soundsAudioSource;

    /// What is already playing is not restarted. With music off, the clip waits for it to be turned on.
    static void PlayMusic(const AudioClip& clip);
    static void PlaySound(const AudioClip& clip);
    static void StopSound();
    static void StopSounds() { StopSound(); }
    static void PlayPopButtonSound() { PlayInterfaceSound(0); }
    static void PlayPanelChangeSound() { PlayInterfaceSound(1); }
    static void PlayFightButtonSound() { PlayInterfaceSound(2); }
    static void PlayRewardButtonSound() { PlayInterfaceSound(3); }
    static void PlayMorphSound() { PlayInterfaceSound(4); }
    static void PlaySquatSound() { PlayInterfaceSound(5); }
    static void PlayCoinSound() { PlayInterfaceSound(6); }
    static void PlayPopUpSound() { PlayInterfaceSound(7); }
    static void PlayCheer() { PlayInterfaceSound(8); }
    static void PlayHit() { PlayInterfaceSound(9); }

    static bool GetMusic();
    static void SetMusic(bool on);
    static void SetMusicVolume(float volume);
    static bool GetSoundFX();
    /// Haptics go with it.
    static void SetSoundFX(bool on);
    static void SetSoundFXVolume(float volume);
    static int GetAIDifficulty();
    static void SetAIDifficulty(int difficulty);
    static AIEngine GetAIEngine();
    static void SetAIEngine(AIEngine engine);
    static bool GetDebugMode();
    static void SetDebugMode(bool on);

    // The match (vexa_match.cpp)

    static inline GamePlay& gamePlay = PerRun<GamePlay>(GamePlay::MainMenu);
    static inline GameMode& gameMode = PerRun<GameMode>(GameMode::PortraitMode);
    static inline Leagues& leagueInfo = PerRun<Leagues>(Leagues::Beginner);
    static std::map<Leagues, std::vector<CharacterInfo>>& leagueOpponents;
    /// The conditions of the challenge that is being played.
    static std::vector<ChallangeInfo>& challangeType;

    static inline bool& gameRunning = PerRun<bool>(false);
    static inline bool& player1WonLastBattle = PerRun<bool>(false);
    static inline bool& newRoundCasted = PerRun<bool>(false);
    /// The root of a fight.
    static inline Ref<GameObject> gameEngine;
    static inline Ref<VexaScreen> battleGUI;
    static inline Ref<ControlsScript> p1ControlsScript;
    static inline Ref<ControlsScript> p2ControlsScript;
    /// The roots of the bouts that can be paused.
    static inline Ref<GameObject> slapMode;
    static inline Ref<GameObject> ArmWrestleMode;
    static inline Ref<GameObject> TwerkMode;

    /// The fight's loop. It lives as long as the hub.
    static inline Ref<FluxCapacitor> fluxCapacitor;
    /// These are gone outside a fight. There is a recorder only if the configuration has `replayTools`.
    static inline Ref<CameraScript> cameraScript;
    static inline Ref<GameObject> spawnPool;
    static inline Ref<ReplayMode> replayMode;

    /// With player 1 and player 2.
    static inline auto& OnGameBegin = PerRun<Event<ControlsScript&, ControlsScript&, const StageOptions&>>();
    /// Both with the winner and the loser.
    static inline auto& OnGameEnds = PerRun<Event<ControlsScript&, ControlsScript&>>();
    static inline auto& OnRoundEnds = PerRun<Event<ControlsScript&, ControlsScript&>>();
    static inline auto& OnRoundBegins = PerRun<Event<int>>();
    static inline auto& OnGamePaused = PerRun<Event<bool>>();
    static inline auto& OnLifePointsChange = PerRun<Event<float, ControlsScript&>>();
    /// A text of `config.selectedLanguage`, and the fighter who earned it, if any.
    static inline auto& OnNewAlert = PerRun<Event<const std::string&, ControlsScript*>>();
    /// With the attacker, before the damage is dealt.
    static inline auto& OnHit = PerRun<Event<const Hit&, const MoveInfo&, ControlsScript&>>();
    /// Both with the defender.
    static inline auto& OnBlock = PerRun<Event<const Hit&, const MoveInfo&, ControlsScript&>>();
    static inline auto& OnParry = PerRun<Event<const Hit&, const MoveInfo&, ControlsScript&>>();
    static inline auto& OnMove = PerRun<Event<const MoveInfo&, ControlsScript&>>();
    static inline auto& OnBasicMove = PerRun<Event<BasicMoveReference, ControlsScript&>>();
    static inline auto& OnButton = PerRun<Event<ButtonPress, ControlsScript&>>();
    /// In every fight step: the buttons that are down (see `BitOf`), and the player's number.
    static inline auto& OnInput = PerRun<Event<std::uint32_t, int>>();
    static inline auto& OnIntroStart = PerRun<Event<ControlsScript&>>();
    static inline auto& OnIntroFinish = PerRun<Event<ControlsScript&>>();
    static inline auto& OnOutroPlayed = PerRun<Event<ControlsScript&>>();
    static inline auto& OnBodyVisibilityChange = PerRun<Event<const MoveInfo&, ControlsScript&, BodyPart>>();
    static inline auto& OnParticleEffects =
        PerRun<Event<const MoveInfo&, ControlsScript&, const MoveParticleEffect&>>();
    /// With the way that the fighter now faces along x: 1 or -1.
    static inline auto& OnSideSwitch = PerRun<Event<int, ControlsScript&>>();
    /// With the seconds left.
    static inline auto& OnTimer = PerRun<Event<Fix64>>();
    static inline auto& OnTimeOver = PerRun<Event<>>();

    /// Each keeps a copy. Setting player 2 forgets any stand-in.
    static void SetPlayer1(const CharacterInfo& character);
    static void SetPlayer2(const CharacterInfo& character);
    /// For a bout that fields someone of its own roster (a sumo heavyweight, an arm wrestler) where player 2
    /// stands: the rung that it is worth stays player 2's.
    static void SetPlayer2StandIn(const CharacterInfo& character);
    /// Also takes on the stage's light, fog and sky.
    static void SetStage(const StageOptions& options);
    /// Each null until set.
    static CharacterInfo* GetPlayer1();
    static CharacterInfo* GetPlayer2();
    /// Whom player 1 really meets: player 2's stand-in, else player 2.
    static const CharacterInfo* GetOpponentMet();
    static const StageOptions* GetStage();
    static const std::string& GetCharacterID(int index);
    /// The character that the profile has chosen.
    static const CharacterInfo& CurrentCharacter();
    static void SetCPU(int playerNumber, bool cpuToggle);
    static bool GetCPU(int playerNumber);
    static int GetLocalPlayer() { return 1; }
    /// Null outside a fight, and for any number but 1 and 2.
    static Ref<ControlsScript> GetControlsScript(int playerNumber);
    static Ref<ControlsScript> GetLocalPlayerControlScript() { return GetControlsScript(GetLocalPlayer()); }
    /// Null without a hub, and for any number but 1 and 2.
    static VexaController* GetController(int playerNumber);
    static VexaController* GetPlayer1Controller() { return GetController(1); }
    static bool isConnected() { return false; }

    /// Loads what the chosen fighters and stage are made of, so that the match starts without a hitch.
    static void PreloadBattle();
    static void StartGame(float fadeTime);
    /// Lets the fighters loose and starts the clock. Before the first round that is the HUD's to do; a match
    /// in the gym, which has no intro, does it by itself.
    static void StartFight();
    /// Removes the battle HUD and the fight's objects. The players, the stage and `gamePlay` stay as set.
    static void EndGame();
    /// Closes the match. Only with both fighters is `OnGameEnds` raised.
    static void FireGameEnds(ControlsScript* winner = nullptr, ControlsScript* loser = nullptr);
    static void PauseGame(bool pause);
    static bool isPaused() { return timeScale <= 0; }

    // What a fight spawns (vexa_spawn.cpp)

    /// Fight steps so far.
    static inline std::int64_t& currentFrame = PerRun<std::int64_t>(0);

    /// Null for no template. When its lifetime, in fight steps, is over, it is switched off and waits for the
    /// next spawn with its id. That is by default the template's name and the current frame.
    static GameObject* SpawnGameObject(const Template& from, Vec3 position, Quat rotation,
                                       std::optional<int> lifetime = {}, std::string id = {});
    /// Ends a spawned object's life at that frame, or now.
    static void DestroyGameObject(const GameObject& object, std::optional<std::int64_t> destroyTimer = {});

    // The sandbox (vexa_sandbox.cpp)

    static inline Ref<GameObject> player;
    static inline Ref<GameObject> stage;
    /// The gym mode that is open.
    static inline Ref<GymModes> gymModes;
    /// Of the main scene. Unlike `Camera::Main`, it is still known while a bout has switched it off.
    static inline Ref<GameObject> mainCamera;

    /// Builds the stage and the player afresh, behind the loading screen.
    static void StartGymMode();
    static void SetMainMenuGamePlay();
    /// Destroys the stage, the player and the gym mode, where there are any.
    static void DestroySandbox();
    /// Ends whatever is running and goes through the loading screen to the home screen.
    static void ReturnToSandbox();
    /// What every battle starts with. The stage, the players and the loading screen are then the caller's.
    static void TearDownForBattle(GamePlay battle);
    /// Takes the joystick from the player, and gives it back. Both do nothing without a player.
    static void FreezePlayer();
    static void ReleasePlayer();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    friend class FluxCapacitor;

    // The hub's shares of a fight step.
    static void CountDownSynchronizedActions();
    static void CountDownLocalActions();
    static void RetireSpawnedObjects();
    static void ForgetSpawnedObjects();

    static void LoadSettings();
    static void PlayInterfaceSound(int index);
    /// Runs `change` with the time left to fade in: now, or when the current screen has faded out.
    static void AfterFadeOut(float fadeTime, std::function<void(float)> change);
    static void ClearDelayedActions();
    /// Goes straight into the match that the configuration deploys.
    static void StartDeployedMatch();
    static void _StartGame(float fadeTime);
};

}  // namespace brawn
