#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brawn {

/// On a player who is training: the flashing throb at the end of a long set, which leaves him with more
/// muscle. Removing it in mid-pulse ends the pulse there, muscle included.
class MorphPulse final : public Component {
public:
    static constexpr const char* kEvent = "PlayNewParticle";

    Ref<GameObject> newModeParticle;

    /// Starts in `time` seconds, unless one is under way.
    void PlayNewParticle(float time);

    void OnAnimationEvent(const AnimationEvent& event) override;
    void OnDestroy() override { StopMorphAnim(); }

private:
    Routine Play(float delay);
    void PlayMorphAnim();
    void StopMorphAnim();
    void SetFlashing(bool flashing);

    RoutineHandle morphCoroutine_;
    Tween throb_;
    bool isThrobbing_ = false;
    Vec3 normalScale_{1};
};

}  // namespace brawn
