#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

class Animator;
class MiniGameModuleManager;
class Rigidbody;
class Text;

/// On the mini-game's target: it drops in, feels the hand, and falls apart.
class modelHandler final : public Component {
public:
    /// Of the object that the target lands on.
    static constexpr int kGroundLayer = 8;

    Ref<Rigidbody> rb;
    /// The punching machine has the first and its read-out; the other targets have the second.
    Ref<Animator> ballAnim;
    Ref<Animator> modelAnim;
    Ref<Text> scoreText;

    /// Does nothing unless a punch is on its way.
    void TakePunch();
    /// Hands every mesh below to the physics.
    void FallApart();

    void Update() override;
    void OnCollisionEnter(Collider& other) override;

private:
    MiniGameModuleManager& Manager() const;
    void Land();

    bool isMoveContinue = true;
};

}  // namespace brawn
