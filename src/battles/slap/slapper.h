#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

class Animator;
class GameController;

/// One side of the slap duel, on the character's own object, beside its animator.
class Slapper : public Component {
public:
    /// Found by type if left empty.
    Ref<GameController> gamecontroller;
    /// The hit of the current slap has been dealt.
    bool Onetime = false;
    bool diedAnimationPlayed = false;

    Animator& Body() const;
    Vec3 HeadPosition() const;
    /// Winds up a slap of the current power.
    void Swing();
    /// Animation events.
    void SlapHit();
    void RotateBackCam();
    /// Forgets the variants of the last slap.
    void ClearNumbers();
    /// Back on both feet, with nothing pending.
    void Recover();

    void Start() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

protected:
    /// Null on a bonus level.
    virtual Slapper* Opponent() const = 0;
    /// What this side's hit does.
    virtual void Land() = 0;

    /// Pleased with a strong slap, which the crowd applauds, or sorry for a weak one. True for the first.
    bool JudgeSlap(int leastApplause);
    void Celebrate();
    /// The three of the one who is hit: always the first, and then one of the others.
    void Wince();
    void Stagger();
    void Fall();
    void WatchTurn();

    friend class Player;
    friend class Enemy;

private:
    void Provoke();
    Routine AwaitRest();

    RoutineHandle watch_;
};

class Player final : public Slapper {
public:
    void Start() override;

private:
    Slapper* Opponent() const override;
    void Land() override;
    void HitOpponent();
    void HitProp();
    void Win();
    void OneTrue();
};

class Enemy final : public Slapper {
public:
    /// The computer's slap, of a random power.
    void Slap();

    void Start() override;

private:
    Slapper* Opponent() const override;
    void Land() override;
};

}  // namespace brawn
