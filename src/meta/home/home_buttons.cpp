/*
 * Carries out what the home screen's buttons ask for and prepares fighters for its battles.
 * Handlers that depend on optional content test for it first and call GoToBlackHole when it is
 * absent; the battles share that test in Offer. A battle that passes is started through Match,
 * while the practice bout sets up Vexa itself, step by step. ShowPlayer is separate: it swaps the
 * model that stands at playerPosition.
 */
#include "engine/animation/animator.h"
#include "engine/prefs/prefs.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "meta/league/leaderboard_manager.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

// Both are indexes from zero, so practice needs at least two beginners and three stages.
constexpr int kPracticeOpponent = 1;
constexpr int kPracticeStage = 2;

// Four battles have a flag of their own in HomeBouts. Any other, VersusMode included, depends on
// the battle screen in the configuration.
bool Holds(const HomeBouts& bouts, GamePlay battle) {
    switch (battle) {
        case GamePlay::SlapMode: return bouts.slap;
        case GamePlay::SumoMode: return bouts.sumo;
        case GamePlay::ArmWrestleMode: return bouts.armWrestle;
        case GamePlay::TwerkMode: return bouts.twerk;
        default: return bool{Vexa::config.gameGUI.battleGUI};
    }
}

}  // namespace

// A battle needs both its place in this build of the home screen and a cast. On false the player
// has already been sent to the black hole, so callers just return.
bool DefaultMainMenu::Offer(GamePlay battle) {
    const bool ready = Holds(bouts, battle) && Match::HasCast(battle);
    if (!ready) GoToBlackHole();
    return ready;
}

void DefaultMainMenu::GoToPlayerSelectionMeu() {
    if (!Vexa::config.gameGUI.playerSelectionScreen) return GoToBlackHole();
    // The base class must be named here, or the method would call itself without end.
    MainMenuScreen::GoToPlayerSelectionMeu();
}

void DefaultMainMenu::GoToModeSelectionMenu() {
    if (!Vexa::config.gameGUI.modeSelectionScreen) return GoToBlackHole();
    MainMenuScreen::GoToModeSelectionMenu();
}

void DefaultMainMenu::GoToSpinningWheel() {
    if (!Vexa::config.gameGUI.spinningWheelScreen) return GoToBlackHole();
    MainMenuScreen::GoToSpinningWheel();
}

void DefaultMainMenu::ShowLeaderboard() {
    ladderPanel->ToggleLeaderBoard(true);
}

void DefaultMainMenu::StartDailyRewards() {
    if (!dailyRewardsPanel) return GoToBlackHole();
    // The old panel goes first, so that reopening replaces it and does not stack a second one on
    // top.
    Destroy(tempRewardPanel);
    tempRewardPanel = Instantiate(dailyRewardsPanel, &Owner());
}

// The first tap builds the panel. Later taps keep it and switch its first child back on, so that
// child must remain the part that shows the rewards.
void DefaultMainMenu::DailyRewardBtn() {
    if (!tempRewardPanel) return StartDailyRewards();
    tempRewardPanel->Child(0).SetActive(true);
}

void DefaultMainMenu::DirectGamePlay() {
    if (Offer(GamePlay::VersusMode)) Match::StartFight();
}

void DefaultMainMenu::StartSlapMode() {
    if (Offer(GamePlay::SlapMode)) Match::StartSlap();
}

// Offer comes before the ad, so nobody watches one for a battle that cannot start.
void DefaultMainMenu::StartSumoMode() {
    if (!Offer(GamePlay::SumoMode)) return;
    Ads::ShowInterstitial();
    Match::StartSumo();
    GameConstants::ArrowOn = false;
}

int DefaultMainMenu::GetPlayer2Health() const {
    return Match::NextOpponentHealth();
}

void DefaultMainMenu::SetPlayerTwo() {
    Match::SetLeagueOpponent();
}

void DefaultMainMenu::SetSpecialBoss() {
    Match::SetSpecialBoss();
}

void DefaultMainMenu::StartBattle() {
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

void DefaultMainMenu::DebugBtn() {
    GlobalInfo& config = Vexa::config;
    // Tested before anything is torn down, so a short list leaves the current state untouched.
    // With a single beginner, 1 <= 1 holds and the bout is refused.
    if (std::ssize(config.beginners) <= kPracticeOpponent || std::ssize(config.stages) <= kPracticeStage) {
        return GoToBlackHole();
    }
    Vexa::TearDownForBattle(GamePlay::VersusMode);
    Vexa::gameMode = GameMode::TrainingRoom;
    // The configuration is held by reference, so this changes the shared round options.
    config.roundOptions.totalRounds = 1;
    Vexa::SetPlayer1(config.characters.front());
    Vexa::SetPlayer2(config.beginners[kPracticeOpponent]);
    Vexa::SetStage(config.stages[kPracticeStage]);
    // Loading comes last, once the mode, the rounds, both fighters and the stage are chosen.
    Vexa::StartLoadingBattleScreen();
}

void DefaultMainMenu::ClearPrefs() {
    Prefs::DeleteAll();
}

void DefaultMainMenu::ShowPlayer(int index) {
    if (!playerPosition) return;
    // Only the first child is removed, which is enough while this place holds one model at a time.
    if (playerPosition->ChildCount() > 0) Destroy(playerPosition->Child(0));
    const CharacterInfo& character = Vexa::config.characters.at(index);
    Instantiate(character.characterPrefab, &*playerPosition, [&](GameObject& model) {
        model.SetLocalPosition(Vec3{0}).SetLocalScale(1);
        if (auto* animator = model.Get<Animator>()) {
            animator->SetController(playerController);
            // Root motion would let the animation carry the model away from its spot.
            animator->applyRootMotion = false;
        }
        if (auto* props = model.Get<PropsManager>()) props->SetPlayerOneProps(character.characterID);
    });
}

}  // namespace brawn
