#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace brawn {

/// A soft round shadow on the level of its object's origin.
class BlobShadow : public Component {
public:
    BlobShadow() = default;
    explicit BlobShadow(float localRadius) : radius(localRadius) {}

    /// In the object's own units, so it grows with the object.
    float radius = 0.5f;
    float opacity = 0.45f;
    /// When set, the shadow slides along the ground to stay under this: a body's hips.
    Ref<GameObject> caster;

    static ActiveList<BlobShadow>& Active() {
        static auto& active = PerRun<ActiveList<BlobShadow>>();
        return active;
    }
    void OnEnable() override { Active().Add(*this); }
    void OnDisable() override { Active().Remove(*this); }
};

}  // namespace brawn
