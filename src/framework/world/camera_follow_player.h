#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// Keeps its camera behind and above the player, looking along +x.
class CameraFollowPlayer final : public Component {
public:
    static constexpr Vec3 kAngles{33, 90, 0};
    static constexpr float kFieldOfView = 70;

    Ref<GameObject> target;
    Vec3 offset{-16.5f, 15, 0};

    void LateUpdate() override {
        if (target) Owner().SetPosition(target->Position() + offset).SetRotation(Euler(kAngles));
    }
};

}  // namespace brawn
