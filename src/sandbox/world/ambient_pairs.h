#pragma once

// The townsfolk who spar, slap and trade punches for as long as their stage stands.

#include "engine/scene/component.h"

namespace brawn {

class Animator;

/// Every 13 s one boxer floors the other, who gets up for more.
class FightRingSandbox final : public Component {
public:
    Ref<Animator> Hitter;
    Ref<Animator> GettingHit;

    void Start() override { StartCoroutine(Spar()); }

private:
    Routine Spar();
};

/// On the one who slaps, whose clip says when the hand lands.
class SandBoxSlapAnimation final : public Component {
public:
    Ref<GameObject> Opponent;

    void SlapHit();
    void OnAnimationEvent(const AnimationEvent& event) override;
};

/// Two who take turns to punch each other.
class SandBoxTwerkAnimationController final : public Component {
public:
    Ref<Animator> Anim1;
    Ref<Animator> Anim2;

    void Start() override { StartCoroutine(TradePunches()); }

private:
    Routine TradePunches();
};

/// Acts out the events of a figure's clips: "Blow" is a spark on the head, as large as its value, and
/// "Angry", "Cry", "Cheer" and "Calm" are faces.
class AmbientFigure final : public Component {
public:
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    void TakeBlow(float size);
};

}  // namespace brawn
