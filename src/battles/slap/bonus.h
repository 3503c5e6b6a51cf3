#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brawn {

/// The prop of a bonus level. Its child 0 is the body that a slap rocks.
class Bonus final : public Component {
public:
    /// The pieces, in the order in which they come off; on the sandbag, its three leaks.
    std::vector<Ref<GameObject>> SmallObjects;
    Ref<GameObject> Full;

    /// Breaks as far as `GlobalValues::EnemyHealth` has fallen: call it after the damage.
    void Slap();

private:
    void Leak(float healthShare);
    void Shed(float healthShare);
    void StopForce();
};

}  // namespace brawn
