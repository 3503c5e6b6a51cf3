/*
 * Runs an arm-wrestling bout from spawning to its result. LevelManager sets the bar's rates and
 * the opponent from the profile's level, and GameManager spawns the player and listens to the bar.
 * A win is recorded once the celebration is over; a first loss offers a revive, whose video pays
 * through PluginCallbackManager with RepeatBattle. HasArmWrestleRevived carries the used revive
 * into the repeated bout, and both ways out of the mode clear it.
 */
#include "battles/arm_wrestle/game_manager.h"

#include "battles/arm_wrestle/tap_bar_controller.h"
#include "battles/bout/bout.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/revive_countdown.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {

void PluginCallbackManager::ReviveInArmWrestle() {
    Pay(&arm_wrestle::GameManager::RepeatBattle, "RA_ReviveInArmWrestle");
}

}  // namespace brawn

namespace brawn::arm_wrestle {
namespace {

/// For the slam and the celebration.
constexpr float kResultDelay = 3.5f;
/// From this level on the opponents come round again.
constexpr int kFirstRematch = 5;
constexpr int kRematchCameraDistance = 3;

void RecordWin() {
    const int level = LevelManager::Level();
    const std::string key = "ArmWrestleMode" + std::to_string(level);
    // The pref marks a level whose win is already counted, so winning it again neither logs nor
    // raises the stat. The level is read before the stat goes up, so key and event name the level
    // just beaten.
    if (GameConstants::GetPref(key) != 0) return;
    GameConstants::SetPref(key, 1);
    GameAnalyticsManager::LogEvent("ArmWrestleMode_Level_Win_" + std::to_string(level));
    Log::Info("{}", key);
    GameConstants::AddToIntPref(integerPref::ArmWreslteNumber, 1);
}

void SoundSandboxCamera() {
    if (auto* source = Vexa::mainCamera ? Vexa::mainCamera->Get<AudioSource>() : nullptr) source->Play();
}

}  // namespace

void ArmWrestleFight::Start() {
    Bout::BuildStage(Bout::Of(*this).Owner());
    Owner().AddChild(woodTable);
    Vexa::PlayMusic({"sounds/music_duel.wav"});
}

void ArmWrestleFight::OnArmWrestleModePause() {
    Bout::Of(*this).Pause();
}

// Levels 0 and 1 both meet row 0, and up to level 4 the row is one less than the level. From 5 on
// the level itself wraps: with 5 rows, level 4 meets row 3 and level 5 row 0. `count` must be
// above zero.
int EnemyManager::BossIndex(int level, int count) {
    return (level < kFirstRematch ? std::max(level, 1) - 1 : level) % count;
}

const CharacterInfo& EnemyManager::OpponentAt(int level) {
    const std::vector<CharacterInfo>& opponents = Vexa::config.ArmWrestleOppo;
    return opponents.at(BossIndex(level, static_cast<int>(opponents.size())));
}

void EnemyManager::SpawnEnemy(int level) {
    const CharacterInfo& wrestler = OpponentAt(level);
    Vexa::SetPlayer2StandIn(wrestler);
    enemy = Bout::Spawn(wrestler, *spawnPoint, Vec3{0}, 0, playerTwoController);
    if (const CharacterInfo* rival = Vexa::GetPlayer2()) enemy->name = rival->characterName;
}

int LevelManager::Level() {
    return GameConstants::GetStatLevel(integerPref::ArmWreslteNumber);
}

void LevelManager::Awake() {
    const int level = Level();
    // Both rates grow with the level, the drain faster in proportion. At level 10 the bar rises at
    // 208 a second in a frame with a tap and sinks at 18 in the others.
    tapBarController->fillRate = 0.8f * static_cast<float>(level) + 200;
    tapBarController->decreaseRate = static_cast<float>(level) + 8;
    enemyManager->SpawnEnemy(level);
}

void GameManager::Awake() {
    tapBarController->onMaxValueReached.Subscribe(*this, &GameManager::OnMaxValueReached);
    tapBarController->onMinValueReached.Subscribe(*this, &GameManager::OnMinValueReached);
    LosePanel->onGiveUp.Subscribe(*this, &GameManager::ReturnToSandbox);
    player = Bout::SpawnPlayer(*spawnPoint, Vec3{0}, 0, playerOneController);
}

void GameManager::OnMaxValueReached() {
    Vexa::PlayCheer();
    Invoke(&GameManager::OpenWinScreen, kResultDelay);
}

void GameManager::OnMinValueReached() {
    Log::Info("Lose");
    // One revive per run: a second loss after it skips the offer and goes straight back to the
    // sandbox.
    Invoke(GameConstants::HasArmWrestleRevived ? &GameManager::ReturnToSandbox : &GameManager::OfferRevive,
           kResultDelay);
}

void GameManager::OpenWinScreen() {
    GameConstants::HasArmWrestleRevived = false;
    Vexa::StopSound();
    Bout::Of(*this).EndInWinScreen();
    RecordWin();
    SoundSandboxCamera();
}

void GameManager::OfferRevive() {
    LosePanel->Show();
}

void GameManager::Revive() {
    if (!LosePanel->CanRevive()) return Vexa::ShowAlertMessage("No Video Available");
    // Set before the video, so that the repeated bout already starts with its revive spent.
    GameConstants::HasArmWrestleRevived = true;
    Counter.ShowAdFor(PluginCallbackManager::ReviveInArmWrestle, this);
}

void GameManager::RepeatBattle() {
    Bout::Of(*this).Repeat();
    Vexa::config.cameraOptions.maxDistance = kRematchCameraDistance;
}

void GameManager::ReturnToSandbox() {
    Ads::ShowInterstitial();
    Vexa::PlayPanelChangeSound();
    Destroy(Bout::Of(*this).Owner().SetActive(false));
    Vexa::ReturnToSandbox();
    GameConstants::HasArmWrestleRevived = false;
    // A loss does not touch the stat, so Level still gives the level that was lost.
    const std::string event = "ArmWrestleMode_Level_Lose_" + std::to_string(LevelManager::Level());
    GameAnalyticsManager::LogEvent(event);
    Log::Info("{}", event);
    SoundSandboxCamera();
}

}  // namespace brawn::arm_wrestle
