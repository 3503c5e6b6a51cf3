#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// Paper that flutters down the interface, where particles cannot draw. Put it on a group that covers the
/// screen. It stops no tap, and runs while the game is paused.
class Confetti final : public Component {
public:
    /// Pieces a second that drift in from the top.
    float rain = 0;

    /// Fires `count` pieces from the two sides, up and across.
    void Burst(int count = 110);

    void Update() override;

private:
    struct Piece {
        Ref<GameObject> paper;
        Vec2 position;
        Vec2 velocity;
        /// In radians, and radians a second.
        float flutter;
        float flutterRate;
    };

    void Throw(Vec2 from, Vec2 velocity);

    std::vector<Piece> pieces_;
    float rainDue_ = 0;
};

}  // namespace brawn
