#pragma once

// The small parts of the twerk duel. Its flow is in twerk_game_manager.h.

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class NeedleGauge;

/// The club, its music and the pause button.
class TwerkBattle final : public Component {
public:
    AudioClip music;

    void StartGame();
    void OnTwerkModePause();

    void Start() override { StartGame(); }
};

/// Turns the needle beside it into the power of the next bump.
class TwerkBar final : public Component {
public:
    Ref<NeedleGauge> gauge;

    void PlayBar();
    /// The power stays what the needle showed.
    void StopBar();

    void Start() override;
    /// After the needle has moved, so that the number is never a tick behind it.
    void LateUpdate() override;

private:
    void ReadPower();
};

/// The league's opponent.
class TwerkEnemy final : public Component {
public:
    Ref<GameObject> spawnPoint;
    AnimatorController playerTwoController;

    void InstantiateEnemy();
    GameObject& GetCurrentEnemy() const { return *enemy; }

private:
    Ref<GameObject> enemy;
};

class TwerkLevelManager final : public Component {
public:
    Ref<TwerkEnemy> enemyManager;

    void Awake() override { enemyManager->InstantiateEnemy(); }
};

namespace twerk {

/// The duel's buttons, and who is who above the bars.
class UIManager final : public Component {
public:
    struct Corner {
        Ref<Image> portrait;
        Ref<Text> name;
    };

    Ref<GameObject> StartButton;
    Ref<GameObject> FireButton;
    Ref<GameObject> pauseButton;
    Ref<Text> level;
    Corner player, enemy;
    /// Shown at the knock-out.
    Ref<Text> verdict;

    void Start() override;
};

}  // namespace twerk
}  // namespace brawn
