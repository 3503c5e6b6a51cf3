#pragma once

#include "engine/scene/component.h"

namespace brawn {

class SkinnedMeshRenderer;

/// Gives a player's model the muscle that the profile has earned.
class MorphController final : public Component {
public:
    static constexpr int kMuscleShape = 0;

    /// The body, whose blend shape 0 is muscle.
    Ref<SkinnedMeshRenderer> morphRenderer;

    /// Shows the profile's `MorphValue`.
    void SetBlendShapesWeight();
    /// Shows that much more than the profile's `MorphValue`, or less.
    void Swell(float extra);
    /// The pump of a level-up: swells at once and settles a fifth of a second later, even while paused.
    void UpdateMuscles();

    void Start() override { SetBlendShapesWeight(); }

private:
    Routine SetWeight();
};

}  // namespace brawn
