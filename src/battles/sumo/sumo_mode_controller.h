#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

class Animator;
class Image;
class Text;

/// A practice sumo with no clock and no stakes. The pair slides between the ring's two ends: the opponent
/// pushes on every step and the player on every tap, until one of them is at the edge.
class SumoModeController final : public Component {
public:
    Ref<GameObject> fightersParent;
    /// The player's end, at its parent's origin, and the opponent's.
    Ref<GameObject> boundaries[2];
    Ref<Animator> playerController;
    Ref<Animator> OpponentController;
    Ref<Animator> tapAnim;
    Ref<Image> tapBar;
    /// Holds `tapBar` and the key to tap.
    Ref<GameObject> tapPanel;
    Ref<GameObject> mainCam;
    Ref<GameObject> startPanel;
    /// Shown at the end, with `verdict` on it.
    Ref<GameObject> endPanel;
    Ref<Text> verdict;

    /// What a tap adds to the pair's speed and what each step takes from it. Three taps a second hold ground.
    float playerForce = 0.06f;
    float oppForce = 0.003f;
    /// Of the wrestlers' animators.
    float minSpeed = 0.8f;
    float maxSpeed = 2.2f;

    /// Where the pair is, from 0 at the player's end to 1, and how fast that changes.
    float mainLerpFactor = 0;
    float bridgeLerp = 0;
    bool hasGameStarted = false;

    void StartButton();
    /// As the finger leaves the key.
    void ReleaseTapKey() { tapped_ = hasGameStarted; }
    void BackToSandbox();

    void Start() override;
    void FixedUpdate() override;

private:
    void End(bool won);

    bool tapped_ = false;
};

/// Builds its interface under it, and wires it in.
void AddTapBarHud(SumoModeController& controller);

}  // namespace brawn
