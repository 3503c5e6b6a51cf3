/*
 * Holds the parts around a twerk duel: the stage and its music, the needle, the opponent and the
 * labels above the bars. While the needle swings, `TwerkBar` copies its reading into
 * `StatsManager::Power`, and the bump later deals whatever value was left there.
 */
#include "battles/twerk/twerk_battle.h"

#include "battles/bout/bout.h"
#include "battles/slap/global_values.h"
#include "battles/twerk/stats_manager.h"
#include "battles/twerk/twerk_rules.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/widgets/needle_gauge.h"
#include "framework/widgets/portrait.h"

namespace brawn {
namespace {

constexpr int kPortraitPixels = 192;

void Introduce(const twerk::UIManager::Corner& corner, const CharacterInfo& dancer) {
    ShowPortrait(*corner.portrait, dancer, kPortraitPixels);
    corner.name->text = dancer.characterName;
}

}  // namespace

void TwerkBattle::StartGame() {
    Bout::BuildStage(Bout::Of(*this).Owner());
    Vexa::PlayMusic(music);
}

void TwerkBattle::OnTwerkModePause() {
    Bout::Of(*this).Pause();
}

void TwerkBar::Start() {
    // Done here and not in `PlayBar`, which runs again each turn, so the speed-up is applied once.
    gauge->SpeedUp(twerk::NeedleSpeedUp());
    Log::Info("Twerk needle speed: {}", gauge->animation->speed);
    PlayBar();
}

void TwerkBar::LateUpdate() {
    // A needle that has been stopped has spoken.
    if (!gauge->IsSwinging()) return;
    if (Input::KeyDown(Key::Space)) PlayBar();
    ReadPower();
}

void TwerkBar::PlayBar() {
    // The enemy's turn switches this object off, so a new swing has to switch it on.
    Owner().SetActive(true);
    gauge->Play();
}

void TwerkBar::StopBar() {
    // Read before stopping, so the power is that of the tap itself and not of the last
    // `LateUpdate`.
    ReadPower();
    gauge->Stop();
}

void TwerkBar::ReadPower() {
    const Ref<twerk::StatsManager> stats = twerk::StatsManager::Instance;
    if (stats) stats->Power = gauge->Read(stats->MinPower, stats->MaxPower);
}

void TwerkEnemy::InstantiateEnemy() {
    // Called from `TwerkLevelManager::Awake`; `GetCurrentEnemy` dereferences the result, so it
    // must not be called earlier.
    enemy = Bout::Spawn(*Vexa::GetPlayer2(), Bout::Of(*this).Owner(), spawnPoint->Position(), 0,
                        playerTwoController);
    enemy->SetRotation(spawnPoint->Rotation()).Get<Animator>()->SetBool("WaitForSlap", true);
    GlobalValues::isBonus = false;
}

void twerk::UIManager::Start() {
    level->text = "Level " + std::to_string(Level());
    Introduce(player, *Vexa::GetPlayer1());
    Introduce(enemy, *Vexa::GetPlayer2());
}

}  // namespace brawn
