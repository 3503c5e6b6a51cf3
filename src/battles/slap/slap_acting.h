#pragma once

#include "engine/scene/component.h"

namespace brawn {

/// Beside the animator of anyone at a slap duel: supplies the faces, noises and effects that its clips ask
/// for.
class SlapActing final : public Component {
public:
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    void PullFace(std::string_view face);

    Ref<GameObject> stars_;
};

}  // namespace brawn
