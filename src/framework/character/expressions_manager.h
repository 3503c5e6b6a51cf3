#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brawn {

/// Holds the faces that gym modes and battles switch on and off. Of those that are on, one is drawn:
/// cheering before crying, before angry, before the intro.
class ExpressionsManager : public Component {
public:
    Ref<GameObject> angryExp;
    Ref<GameObject> cryExp;
    std::vector<Ref<GameObject>> cheerExp;
    Ref<GameObject> introExp;
    /// Shown while none of the others is.
    Ref<GameObject> neutralExp;

    void LateUpdate() override;
};

}  // namespace brawn
