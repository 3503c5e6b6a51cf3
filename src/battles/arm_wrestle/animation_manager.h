#pragma once

#include "engine/scene/component.h"

namespace brawn::arm_wrestle {

class EnemyManager;
class GameManager;

/// Acts the contest out: the arms follow the bar, faces strain and sweat, and the camera leans in.
class AnimationManager final : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<EnemyManager> enemyManager;
    /// Stands where the camera looks, and carries it. Its scale is the camera's distance.
    Ref<GameObject> cameraBoom;

    void Start() override;
    void Update() override;

private:
    void OnStarted();
    void OnTap();
    void Sweat();
    Routine Finish(bool won);

    /// The lead that the arms show, which trails the bar's.
    float lead_ = 0;
    /// The heave of the last tap, dying away.
    float heave_ = 0;
    int taps_ = 0;
};

}  // namespace brawn::arm_wrestle
