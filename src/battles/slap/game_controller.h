#pragma once

#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/core/per_run.h"
#include "engine/scene/game_object.h"

namespace brawn {

class CanvasManager;
class Enemy;
class Player;
class PowerBar;
class SoundManager;

/// Sets the slap duel up and passes the turn between the two slappers.
class GameController final : public Component {
public:
    /// "Player" or "Enemy".
    static inline std::string& CurrentTurn = PerRun<std::string>("Player");

    Ref<GameObject> TapButton;
    Ref<GameObject> StartText;
    AnimatorController playerOneController;
    AnimatorController playerTwoController;
    /// Without one the bout builds neither stage nor slappers: its scene brings its own, and gives them
    /// their `Player` and `Enemy`.
    Template woodTable;
    Ref<GameObject> gameCam;
    Ref<GameObject> PlayerSpawnpoint;
    Ref<GameObject> EnemySpawnPoint;
    Ref<PowerBar> powerBar;
    Ref<CanvasManager> canvasmanager;
    Ref<SoundManager> sounds;

    /// Each enrols itself in its first frame.
    Ref<Player> player;
    Ref<Enemy> enemy;
    /// The player's turn, as the camera knows it.
    bool turn = true;

    /// The tap button.
    void Slap();
    void OnSlapModePause();
    void ShowTapButton();
    /// Hands the turn to the other side.
    void AfterSlap();
    /// Gives a beaten player the turn once more.
    void GiveExtraSlap();
    /// Undoes the travel of the clips, for whoever stands waiting.
    void SetPositionsAndRotations();

    void Start() override;

private:
    void BuildArena();
};

}  // namespace brawn
