#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace brawn {

class Animator;

/// Walks the sandbox player wherever the finger drags.
class CharacterSandboxMovement final : public Component {
public:
    /// The name of the free-roam `AnimatorController` among the resources. It runs while "ToRun" is set.
    static constexpr const char* kControllerResource = "SandBoxPlayer";

    /// Gives a character the body that this moves, and the component itself.
    static CharacterSandboxMovement& AddTo(GameObject& character);

    /// The velocity added in each frame of a drag.
    float moveSpeed = 20;

    /// Freezes the player: the joystick goes and stops steering, and the run ends.
    void Deactivate() {
        ++freezeCount_;
        SetEnabled(false);
    }
    void Reactive() { SetEnabled(true); }
    /// How often it has been deactivated, even while already frozen.
    int FreezeCount() const { return freezeCount_; }
    /// Puts the free-roam controller back after a mode has swapped it.
    void ReattachAnimator();

    void Start() override;
    /// Sets him on the ground, where he walks.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { EndDrag(); }
    /// "RightFoot" and "LeftFoot" are heard as steps.
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    void Steer(Vec2 drag);
    void EndDrag();

    /// Set while a drag steers.
    std::optional<Vec2> dragStartPosition;
    int freezeCount_ = 0;
};

}  // namespace brawn
