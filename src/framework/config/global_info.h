#pragma once

#include <optional>
#include <vector>

#include "framework/config/character_info.h"
#include "framework/config/stage_options.h"
#include "framework/fight/move_info.h"
#include "framework/fix64.h"
#include "framework/palette.h"

namespace brawn {

/// The templates of the interface, and its timings.
struct GameGUI {
    Fix64 screenFadeDuration = 0.4f;
    Fix64 gameFadeDuration = 0.4f;
    Fix64 roundFadeDuration = 0.4f;
    Color screenFadeColor = palette::kInk;
    bool hasGauge = true;

    /// Carries a `HeaderMenu`.
    Template headerMenu;
    /// Each carries an `AlertMessage`.
    Template alertMessage;
    Template incomeMessage;
    Template debugFunction;
    Template battleGUI;
    /// Carries a `ReplayMode`. A match gets one if this is set.
    Template replayTools;

    // Each of these carries a `VexaScreen`.
    Template introScreen;
    Template loadingBattleScreen;
    Template mainMenuScreen;
    Template optionsScreen;
    Template playerSelectionScreen;
    Template stageSelectionScreen;
    Template modeSelectionScreen;
    Template levelModeScreen;
    Template versusScreen;
    Template challangeMenuScreen;
    Template challangeFailedScreen;
    Template challangePassedScreen;
    Template spinningWheelScreen;
    Template searchMatchScreen;
    Template storyModeContinueScreen;
    Template storyModeConversationScreen;
    Template versusModeAfterBattleScreen;
    Template versusModeAfterBattleLoseScreen;
    Template onlineModeAfterBattleScreen;
    Template trialCutscene;
    Template morphCutscene;
    /// The defeat in the levels mode.
    Template outroCutscene;
};

struct GymModeInfo {
    /// Carries a `GymModes`.
    Template prefab;
    bool isPunchingBag = false;
};

enum class AIEngine { Random, Fuzzy };

struct AIOptions {
    static constexpr int kDifficultyLevels = 5;

    AIEngine engine = AIEngine::Fuzzy;
    int difficulty = 2;
};

struct RoundOptions {
    int totalRounds = 1;
    bool hasTimer = false;
    /// Seconds.
    Fix64 timer = 99;
    Fix64 _newRoundDelay = 1;
    bool resetPositions = true;
    /// No gauge fills once a fighter is down.
    bool inhibitGaugeGain = true;
};

struct CameraOptions {
    /// How far the camera backs away from its closest, in body heights.
    Fix64 maxDistance = 3;
    float initialFieldOfView = 55;
    float height3d = 8;
};

/// The fight's alerts. The HUD fills in what stands between percent signs.
struct LanguageOptions {
    std::string round = "Round %round%";
    std::string finalRound = "Final Round";
    std::string challengeBegins = "Start!";
    std::string fight = "Fight!";
    std::string firstHit = "First Hit!";
    std::string counterHit = "Counter!";
    std::string parry = "Parry!";
    std::string combo = "%combo% Hit Combo!";
    std::string ko = "K.O.";
    std::string timeOver = "Time Over";
    std::string perfect = "Perfect!";
};

/// What is seen, heard and felt when a blow lands.
struct HitTypeOptions {
    Template hitParticle;
    float particleScale = 1;
    AudioClip hitSound;
    /// The camera's jolt, in world units.
    float shakeDensity = 0;
    /// Felt in this order, when the haptics option is on: the ordinary buzz, a tick, a tap, two taps.
    bool vibrate = false;
    bool vibratePop = false;
    bool vibratePeek = false;
    bool vibrateNope = false;
};

struct HitOptions {
    HitTypeOptions weakHit;
    HitTypeOptions mediumHit;
    HitTypeOptions heavyHit;
    HitTypeOptions crushingHit;
    HitTypeOptions block;
    HitTypeOptions parry;
    AudioClip counterHitSound;
    AudioClip jumpSound;
    AudioClip landSound;
    /// A body meeting the floor.
    AudioClip fallSound;
};

/// The playback tool stops the fight where the sides parted, to be stepped through and logged.
enum class NetworkSynchronizationAction { DoNothing, PlaybackTool };

enum class ComboDisplayMode { ShowDuringComboExecution, ShowAfterComboExecution };

/// What the hub opens with. All but the first are for working on the fight: they start a match at once.
enum class DeploymentType { FullInterface, VersusMode, TrainingMode, ChallengeMode };

/// The game's configuration: filled once by the content, and reached as `Vexa::config`.
struct GlobalInfo {
    /// The place in `stages` of the set that cutscenes play on.
    static constexpr int kCutsceneStage = 2;
    /// Places in `gyms`.
    static constexpr int kBeachGym = 0;
    static constexpr int kSandboxGym = 2;

    DeploymentType deploymentType = DeploymentType::FullInterface;
    int fps = 60;
    Fix64 gameSpeed = 1;
    /// How long the loading screen stays.
    Fix64 preloadingTime = 1;
    /// What the loading screen warms up for the next fight: the sparks of the blows with both fighters, and
    /// the stage.
    bool preloadHitEffects = true;
    bool preloadStage = true;
    GameGUI gameGUI;

    std::vector<CharacterInfo> characters;
    /// Each league's opponents, in the order in which they are fought.
    std::vector<CharacterInfo> beginners;
    std::vector<CharacterInfo> intermediates;
    std::vector<CharacterInfo> experts;
    std::vector<CharacterInfo> legendary;
    /// The sumo opponents.
    std::vector<CharacterInfo> bosses;
    std::vector<CharacterInfo> ArmWrestleOppo;

    std::vector<StageOptions> stages;
    std::vector<StageOptions> sumoStages;
    std::vector<StageOptions> gyms;
    /// By station: 0 punching bag, 1 squats, 2 curls, 5 push-ups, 6 farm push-ups, 7 bench.
    std::vector<GymModeInfo> gymModes;

    bool music = true;
    float musicVolume = 0.8f;
    bool soundfx = true;
    float soundfxVolume = 1;
    bool haptics = true;
    AIOptions aiOptions;
    /// Every fighter's.
    MoveSet moveSet;
    RoundOptions roundOptions;
    CameraOptions cameraOptions;
    HitOptions hitOptions;
    LanguageOptions selectedLanguage;
    struct {
        ComboDisplayMode comboDisplayMode = ComboDisplayMode::ShowDuringComboExecution;
    } comboOptions;
    struct {
        /// The state log, within the data folder.
        std::string textFilePath = "fight_state.txt";
        int port = 1337;
        /// What a network fight does when its two sides no longer agree.
        NetworkSynchronizationAction synchronizationAction = NetworkSynchronizationAction::DoNothing;
        /// Whether the state log may be written, a frame at a time, from a playback.
        bool logVariables = false;
    } networkOptions;
    struct {
        bool debugMode = false;
        bool analyticsDebug = false;
        /// The HUD's input viewer, by game mode.
        bool displayInputsVersus = false;
        bool displayInputsTraining = false;
        bool displayInputsNetwork = false;
        bool displayInputsStoryMode = false;
        bool displayInputsChallengeMode = false;
    } debugOptions;

    // The match that is set up, or running.
    std::optional<CharacterInfo> player1Character;
    std::optional<CharacterInfo> player2Character;
    /// Whom a bout with a roster of its own really puts against player 1.
    std::optional<CharacterInfo> player2StandIn;
    std::optional<StageOptions> selectedStage;
    bool storyBattleWon = false;
    int currentRound = 1;
    bool lockInputs = false;
    bool lockMovements = false;
};

}  // namespace brawn
