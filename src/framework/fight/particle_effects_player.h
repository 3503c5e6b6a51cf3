#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "framework/fight/move_info.h"

namespace brawn {

struct ParticleInfo {
    Template prefab;
    /// Seconds.
    float duration = 1;
    /// Goes with the body part, instead of staying where that was.
    bool stick = false;
    bool followRotation = false;
    bool lockLocalPosition = false;
    /// Turned by `initialRotation`, in Euler degrees, and not as its template is.
    bool overrideRotation = false;
    Vec3 initialRotation{0};
    Vec3 positionOffSet{0};
    BodyPart bodyPart = BodyPart::head;
};

struct MoveParticleEffect {
    ParticleInfo particleEffect;
    bool casted = false;
};

/// A character's effects.
class ParticleEffectsPlayer final : public Component {
public:
    /// The sweat.
    std::vector<MoveParticleEffect> particleEffects;
    /// Hidden until they are wanted. A character without the bone has none.
    Ref<GameObject> stunEffect;
    Ref<GameObject> fireHandEffect;
    Ref<GameObject> FireTwerkEfect;

    /// The character's own, or a new one with the usual effects. Every fighter of a match is given one.
    static ParticleEffectsPlayer& On(GameObject& character);

    /// Plays all of `particleEffects` at once.
    void PlayParticleEffect();
};

/// Keeps its object turned as its parent is.
class StickyGameObject final : public Component {
public:
    void FixedUpdate() override { Owner().SetLocalRotation(Euler(0, 0, 0)); }
};

}  // namespace brawn
