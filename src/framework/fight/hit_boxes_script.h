#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "framework/fight/move_info.h"

namespace brawn {

struct HitBox {
    BodyPart bodyPart = BodyPart::none;
    Ref<GameObject> position;
};

/// Knows where the parts of a character's body are.
class HitBoxesScript final : public Component {
public:
    std::vector<HitBox> hitBoxes;

    /// The character's own, or a new one made from whichever of the usual bones it has.
    static HitBoxesScript& On(GameObject& character);

    /// The first of that part, or null.
    GameObject* GetTransform(BodyPart bodyPart) const;
};

}  // namespace brawn
