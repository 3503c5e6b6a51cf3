/*
 * Runs a twerk duel as a chain of coroutines, each starting the next. The start button leads to
 * the player's bump, then to the enemy's, and `TapToHitFun` hands the button back for another
 * round. A dancer at zero health breaks the loop into `fineshpart`, which uses `IsWin` to choose
 * the winner's dance and the ending. A first loss offers a revive, and a loss after a revive goes
 * to the lose screen.
 */
#include "battles/twerk/twerk_game_manager.h"

#include "battles/bout/bout.h"
#include "battles/twerk/stats_manager.h"
#include "battles/twerk/twerk_battle.h"
#include "battles/twerk/twerk_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "framework/config/global_info.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/revive_countdown.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

// In seconds.
constexpr float kBeforeBump = 0.1f;
// Waited before the enemy's bump and again before the needle returns, so a round with nobody
// floored holds 5 seconds of it.
constexpr float kBetweenTurns = 2.5f;
constexpr float kBeforeCheer = 1.5f;
// `Lose` waits this long too, while the enemy dances.
constexpr float kVictoryDance = 3.5f;

constexpr int kRematchCameraDistance = 3;
constexpr const char* kLevelEvent = "TwerkMode_Level";

}  // namespace

void PluginCallbackManager::TwerkFire() {
    Pay(&TwerkGameManager::AddFire, "RA_Fire_Twerk");
}

void PluginCallbackManager::ReviveInTwerk() {
    Pay(&TwerkGameManager::RepeatBattle, "RA_ReviveInTwerk");
}

void TwerkGameManager::Awake() {
    Vexa::ShowHeader();
    player = Bout::SpawnPlayer(Bout::Of(*this).Owner(), spawnPoint->Position(), 0, playerOneController);
    player->SetRotation(spawnPoint->Rotation());
    LosePanel->onGiveUp.Subscribe(*this, [this] { ReturnToSandBox(); });
}

// If the mode is still `TwerkMode`, the flag outlives this object, so `Lose` in the repeated duel
// knows that the revive is spent.
void TwerkGameManager::OnDestroy() {
    // Whoever walks out of a revived duel has a revive again in the next one.
    if (Vexa::gamePlay != GamePlay::TwerkMode) GameConstants::HasTwerkRevived = false;
}

void TwerkGameManager::AnimationPlay() {
    // Fetched at the tap and not in `Awake`, because the enemy is itself spawned in another
    // component's `Awake`.
    enemy_ = enemyManager->GetCurrentEnemy();
    // Fixes `Stats->Power`, which the bump deals as damage after the delay.
    PowerBarInstantiated->StopBar();
    // With the button gone, a second tap cannot start another chain beside this one. `TapToHitFun`
    // brings back this button alone; the upgrades stay away, as buying one would refill both
    // health totals.
    uiManager->StartButton->SetActive(false);
    uiManager->FireButton->SetActive(false);
    Stats->buttonParent->SetActive(false);
    Vexa::HideHeader();
    StartCoroutine(TapToHitAnimation());
}

Routine TwerkGameManager::TapToHitAnimation() {
    co_await Seconds(kBeforeBump);
    // `Bump` returns at the moment of contact, so the damage and the impact below land together
    // with it.
    co_await Bump(player);
    if (IsFire) {
        Stats->ReduceEnemyHealthFull();
    } else {
        Stats->ReduceEnemyHealth();
    }
    IsWin = Stats->EnemyHealth == 0;
    ShowImpact(*enemy_, IsWin);
    if (IsWin) {
        // A burning hit takes all the enemy's health and so always ends up here, which makes this
        // the place to put the fire out.
        SetFire(false);
        co_await KnockOut(player, enemy_);
        StartCoroutine(fineshpart());
    } else {
        // Not awaited, so the pause before the enemy's bump runs from the contact and not from the
        // end of the stagger.
        StartCoroutine(Stagger(enemy_));
        StartCoroutine(EnemyHitAnimation());
    }
}

Routine TwerkGameManager::EnemyHitAnimation() {
    co_await Seconds(kBetweenTurns);
    PowerBarInstantiated->Owner().SetActive(false);
    co_await Bump(enemy_);
    Stats->ReducePlayerHealth();
    const bool floored = Stats->healthvalue == 0;
    ShowImpact(*player, floored);
    if (floored) {
        co_await KnockOut(enemy_, player);
        // This turn is reached only with `IsWin` false, so `fineshpart` shows the enemy's dance
        // and goes on to `Lose`.
        StartCoroutine(fineshpart());
    } else {
        StartCoroutine(Stagger(player));
        StartCoroutine(TapToHitFun());
    }
}

Routine TwerkGameManager::TapToHitFun() {
    co_await Seconds(kBetweenTurns);
    PowerBarInstantiated->PlayBar();
    uiManager->StartButton->SetActive(true);
}

Routine TwerkGameManager::fineshpart() {
    co_await Seconds(kBeforeCheer);
    CutTo(ShotsOf(IsWin ? *player : *enemy_).dance);
    StartCoroutine(IsWin ? startWinWithDelay() : Lose());
}

Routine TwerkGameManager::startWinWithDelay() {
    Vexa::PlayCheer();
    co_await Seconds(kVictoryDance);
    GameConstants::HasTwerkRevived = false;
    // Taken before the win is stored, so the event names the level that was just played even if
    // storing moves it on.
    const std::string level = std::to_string(twerk::Level());
    if (twerk::StoreFirstWin()) {
        GameAnalyticsManager::LogEvent(kLevelEvent, "Win", level);
        Log::Info("TwerkMode{}", level);
    }
    Vexa::StopSound();
    Bout::Of(*this).EndInWinScreen();
    if (auto* chime = Vexa::mainCamera ? Vexa::mainCamera->Get<AudioSource>() : nullptr) chime->Play();
}

Routine TwerkGameManager::Lose() {
    co_await Seconds(kVictoryDance);
    if (GameConstants::HasTwerkRevived) {
        ReturnToSandBox();
    } else {
        LosePanel->Show();
    }
}

void TwerkGameManager::FireButton() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::TwerkFire, this);
}

void TwerkGameManager::AddFire() {
    Vexa::PlayRewardButtonSound();
    SetFire(true);
    // A second video would buy nothing.
    uiManager->FireButton->SetActive(false);
}

void TwerkGameManager::SetFire(bool on) {
    IsFire = on;
    ParticleEffectsPlayer::On(*player).FireTwerkEfect->SetActive(on);
}

void TwerkGameManager::Revive() {
    if (!LosePanel->CanRevive()) return Vexa::ShowAlertMessage("No Video Available");
    GameConstants::HasTwerkRevived = true;
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::ReviveInTwerk, this);
}

void TwerkGameManager::RepeatBattle() {
    Bout::Of(*this).Repeat();
    Log::Info("reaching the Twerk condition func");
    Vexa::config.cameraOptions.maxDistance = kRematchCameraDistance;
}

void TwerkGameManager::ReturnToSandBox() {
    // Giving up and losing after a revive both end here. `Lose` itself logs nothing, so a duel
    // that is revived and then lost counts as one loss.
    const std::string level = std::to_string(twerk::Level());
    GameAnalyticsManager::LogEvent(kLevelEvent, "Lose", level);
    Log::Info("TwerkMode_Level_Lose_{}", level);
    GameConstants::HasTwerkRevived = false;
    GameConstants::PointAtActivity = true;
    Bout::Of(*this).EndInLoseScreen();
}

}  // namespace brawn
