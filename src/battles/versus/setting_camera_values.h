#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// A stage's own framing for the fight's camera, held there for as long as the stage stands.
class SettingCameraValues final : public Component {
public:
    Vec3 playerOneOffset{0};
    Vec3 playerTwoOffset{0};
    Vec3 mountOffset{0};
    float playerOneDolly = 0;
    float playerTwoDolly = 0;
    float mountDolly = 0;

    void Update() override;
};

}  // namespace brawn
