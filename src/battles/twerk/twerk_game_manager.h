#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

class ReviveCountdown;
class TwerkBar;
class TwerkEnemy;

namespace twerk {
class StatsManager;
class UIManager;
}  // namespace twerk

/// The flow of a twerk duel: the two bump each other in turn until one of them is floored.
class TwerkGameManager final : public Component {
public:
    /// The virtual cameras of one dancer's turn, each off until it is wanted.
    struct Shots {
        Ref<GameObject> bump;
        Ref<GameObject> knockOut;
        Ref<GameObject> dance;
    };

    Ref<twerk::UIManager> uiManager;
    Ref<twerk::StatsManager> Stats;
    Ref<TwerkEnemy> enemyManager;
    Ref<TwerkBar> PowerBarInstantiated;
    Ref<ReviveCountdown> LosePanel;
    Ref<GameObject> spawnPoint;
    AnimatorController playerOneController;
    Template HitEffect;
    Shots playerShots, enemyShots;

    /// The start button: stops the needle and bumps.
    void AnimationPlay();
    /// Offers a video for `AddFire`, after which the first bump floors anybody.
    void FireButton();
    void AddFire();
    /// Offers a video for `RepeatBattle`.
    void Revive();
    void RepeatBattle();
    /// By way of the lose screen.
    void ReturnToSandBox();

    void Awake() override;
    void OnDestroy() override;

private:
    Routine TapToHitAnimation();
    Routine EnemyHitAnimation();
    Routine TapToHitFun();
    Routine fineshpart();
    Routine startWinWithDelay();
    Routine Lose();

    /// Ends at the moment of contact.
    Routine Bump(Ref<GameObject> attacker);
    Routine Stagger(Ref<GameObject> victim);
    Routine KnockOut(Ref<GameObject> winner, Ref<GameObject> loser);
    void ShowImpact(const GameObject& victim, bool floors);
    void SetFire(bool on);
    const Shots& ShotsOf(const GameObject& dancer) const;
    /// Null goes back to the shot of both.
    void CutTo(Ref<GameObject> shot);

    Ref<GameObject> player;
    Ref<GameObject> enemy_;
    Ref<GameObject> shot_;
    bool IsWin = false;
    bool IsFire = false;
};

/// On a dancer: hears the clips.
class TwerkDancer final : public Component {
public:
    void OnAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace brawn
