#include "battles/slap/game_controller.h"

#include "battles/bout/bout.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/global_values.h"
#include "battles/slap/power_bar.h"
#include "battles/slap/ringside.h"
#include "battles/slap/slapper.h"
#include "engine/animation/animator.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {

namespace {

constexpr float kEnemyThinkingSeconds = 2;

void StandOn(GameObject& body, const GameObject& spot) {
    body.SetPosition(spot.Position()).SetRotation(spot.Rotation());
}

void SnapIfWaiting(const Slapper* slapper, const GameObject& spot) {
    if (!slapper) return;
    const Animator& body = slapper->Body();
    if (body.IsInState("WaitingForGetSlap") || body.IsInState("ReadyForSlap")) StandOn(body.Owner(), spot);
}

}  // namespace

void GameController::Start() {
    CurrentTurn = "Player";
    // A lesson that was given up halfway must not hold this bout's needle.
    GameConstants::SlapTutTapNow = false;
    if (woodTable) BuildArena();
    Vexa::ShowHeader();
    Vexa::PlayMusic({"sounds/music_duel.wav"});
}

void GameController::BuildArena() {
    GameObject& root = Bout::Of(*this).Owner();
    Bout::BuildStage(root);
    root.AddChild(woodTable);
    GlobalValues::isBonus = false;

    GameObject& hero = Bout::SpawnPlayer(root, Vec3{0}, 0, playerOneController);
    GameObject& rival = Bout::Spawn(*Vexa::GetPlayer2(), root, Vec3{0}, 0, playerTwoController);
    StandOn(hero, *PlayerSpawnpoint);
    StandOn(rival, *EnemySpawnPoint);
    player = hero.Add<Player>();
    enemy = rival.Add<Enemy>();
    player->Body().applyRootMotion = enemy->Body().applyRootMotion = true;
    enemy->Body().SetBool("WaitForSlap", true);
    canvasmanager->Introduce(Vexa::CurrentCharacter(), *Vexa::GetPlayer2());
}

void GameController::Slap() {
    if (GameConstants::SlapTutTapNow || !player) return;
    powerBar->StopBar();
    // Hidden against a prop too: a second tap would change the power of a slap that is on its way.
    TapButton->SetActive(false);
    if (GlobalValues::isBonus) {
        player->Body().SetBool("IsBonusLevel", true);
    } else {
        player->Body().ResetTrigger("Provoke");
        CancelInvoke(&GameController::SetPositionsAndRotations);
        InvokeRepeating(&GameController::SetPositionsAndRotations, 1, 1);
    }
    player->Swing();
    StartText->SetActive(false);
    canvasmanager->HideButtons();
    canvasmanager->HideRewardButtons();
    Vexa::HideHeader();
}

void GameController::AfterSlap() {
    turn = !turn;
    CurrentTurn = turn ? "Player" : "Enemy";
    gameCam->Get<Animator>()->SetBool("Turn", turn);
    Animator& next = turn ? player->Body() : enemy->Body();
    next.SetBool("StartGettingSlapped", false);
    next.SetBool("WaitForSlap", false);
    if (turn) {
        Invoke(&GameController::ShowTapButton, 1);
        canvasmanager->ShowRewardButtons();
    } else {
        enemy->Invoke(&Enemy::Slap, kEnemyThinkingSeconds);
    }
    player->ClearNumbers();
    enemy->ClearNumbers();
    SetPositionsAndRotations();
}

void GameController::ShowTapButton() {
    TapButton->SetActive(true);
    // Every turn of his says so, not only the first: the needle alone is easy to take for the opponent's.
    StartText->SetActive(true);
}

void GameController::GiveExtraSlap() {
    // The winner's turn is still being watched, so it passes as soon as he is seen waiting.
    player->Recover();
    if (enemy) enemy->Recover();
    Audience::Reset();
    SetPositionsAndRotations();
}

void GameController::SetPositionsAndRotations() {
    if (!GlobalValues::isBonus) SnapIfWaiting(enemy.Get(), *EnemySpawnPoint);
    SnapIfWaiting(player.Get(), *PlayerSpawnpoint);
}

void GameController::OnSlapModePause() {
    Bout::Of(*this).Pause();
}

}  // namespace brawn
