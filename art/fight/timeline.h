#pragma once

#include "art/kit/clip_builder.h"

namespace brawn::art {

/// Key poses placed on fight frames, 60 to the second. It can be asked for its pose at any of them, so that
/// one fighter's clip can aim at the other's.
class Timeline {
public:
    explicit Timeline(const Pose& start) : first_(start), last_(start) {}

    // Each of these runs from the last key to `frame`.
    Timeline& To(int frame, const Pose& pose, Ease ease = Ease::InOutSine);
    Timeline& Hold(int frame);
    /// Holds, shaking with effort.
    Timeline& Strain(int frame);
    Timeline& Play(int frame, ClipBuilder::Motion motion);
    /// Flies to `pose` along an arc `height` high, with whole somersaults; negative ones go backward.
    Timeline& Fly(int frame, const Pose& pose, float height, int somersaults = 0);
    /// Goes to `pose` through whole turns on the spot; negative ones go to the left.
    Timeline& Spin(int frame, const Pose& pose, int turns, Ease ease = Ease::Linear);

    Pose At(float frame) const;
    const Pose& Last() const { return last_; }
    /// A staged hand stops short of a place that it cannot reach.
    Clip Build(std::string name) const;

private:
    struct Span {
        int from, to;
        ClipBuilder::Motion motion;
    };

    int End() const { return spans_.empty() ? 0 : spans_.back().to; }

    Pose first_, last_;
    std::vector<Span> spans_;
};

/// A leg in the air, by where its ankle is. `pitch` 0 has the sole down, and -90 forward.
Leg LegAt(Vec3 ankle, float pitch);

}  // namespace brawn::art
