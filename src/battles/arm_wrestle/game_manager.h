#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"
#include "services/rewards/ad_guard.h"

namespace brawn {
class ReviveCountdown;
struct CharacterInfo;
}  // namespace brawn

namespace brawn::arm_wrestle {

class TapBarController;

/// Sets the stage and the table, and pauses.
class ArmWrestleFight final : public Component {
public:
    Template woodTable;

    void OnArmWrestleModePause();

    void Start() override;
};

/// Brings on the level's opponent.
class EnemyManager final : public Component {
public:
    Ref<GameObject> spawnPoint;
    AnimatorController playerTwoController;
    Ref<GameObject> enemy;

    /// The row of `ArmWrestleOppo` that a level meets, in a list of `count`.
    static int BossIndex(int level, int count);
    static const CharacterInfo& OpponentAt(int level);

    void SpawnEnemy(int level);
};

/// Makes the bar and the opponent those of the profile's level.
class LevelManager final : public Component {
public:
    Ref<TapBarController> tapBarController;
    Ref<EnemyManager> enemyManager;

    static int Level();

    void Awake() override;
};

/// Brings on the player, and leads from the contest's result to the win screen, the revive or the town.
class GameManager final : public Component {
public:
    Ref<TapBarController> tapBarController;
    Ref<ReviveCountdown> LosePanel;
    Ref<GameObject> spawnPoint;
    AnimatorController playerOneController;
    Ref<GameObject> player;

    /// The revive button, and what its video pays.
    void Revive();
    void RepeatBattle();

    void Awake() override;

private:
    void OnMaxValueReached();
    void OnMinValueReached();
    void OpenWinScreen();
    void OfferRevive();
    void ReturnToSandbox();

    AdGuard Counter;
};

}  // namespace brawn::arm_wrestle
