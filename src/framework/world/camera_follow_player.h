#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// Keeps its camera behind and above the player, looking along +x.
class CameraFollowPlayer final : public Component {
public:
    /// Low enough that the arch's sign at the far end of the plaza stands clear of the header's level bar.
    static constexpr Vec3 kAngles{31, 90, 0};
    static constexpr float kFieldOfView = 70;

    Ref<GameObject> target;
    Vec3 offset{-16.5f, 15, 0};

    void LateUpdate() override {
        if (target) Owner().SetPosition(target->Position() + offset).SetRotation(Euler(kAngles));
    }
};

}  // namespace brawn
