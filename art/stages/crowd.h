#pragma once

#include "art/kit/shapes.h"

namespace brawn::art {

/// A flat spectator from the waist up, about 3.5 tall and facing -z: some 30 triangles, so that a stand can
/// hold hundreds. `gloom` of 0..1 sinks the colours into `air`.
Shape Spectator(int seed, Color air, float gloom);

/// The people of a stage, dealt into a few nodes named "Crowd" that the game bobs out of step.
class Audience {
public:
    /// One person, where they stand.
    Audience& operator+=(const Shape& person);
    /// Lines up whole figures, facing the origin, round a floor of `size`. A `gap` in the far side shows the
    /// view.
    void Surround(Vec2 size, int seed, Color air, float gloom, float gap = 0);
    void AddTo(Model& baked) const;

private:
    Shape groups_[3];
    int count_ = 0;
};

}  // namespace brawn::art
