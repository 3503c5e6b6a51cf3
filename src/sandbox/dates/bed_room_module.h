#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"

namespace brawn {

/// The bedroom: puts the player and his date on their marks, plays one scene, and goes back to the sandbox.
class BedRoomModule final : public Component {
public:
    /// Its stage's place in the configuration's `gyms`.
    static constexpr int kGym = 3;
    static inline Ref<BedRoomModule> instance;

    /// By girl number.
    std::vector<Template> Girls;
    /// Both have the states "Wave", "Dance" and "Kiss".
    AnimatorController GirlAnimator;
    AnimatorController BoyAnimator;
    /// Gives each of the pair whatever answers their clips' events.
    Builder makeActor;
    Ref<GameObject> Girl;
    /// Shown during the kiss.
    Ref<GameObject> Particals;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void WaveAnimationPLAY();
    void DanceAnimationPLAY();
    void KissAnimationPLAY();
    void GobacktoSandbox();

private:
    void SpawnPair();
    void PlayScene(std::string_view state, float seconds);
    void ActivateParticals();
    void DeactivateParticals();
    Routine ActivateeDateButtons();
    Routine GoBackToMainMenuWithDelay(float seconds);

    /// The choice of scene is on offer, on whichever home screen is in front, until one is chosen.
    bool choosing_ = false;
};

}  // namespace brawn
