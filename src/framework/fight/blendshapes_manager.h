#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brawn {

class SkinnedMeshRenderer;

/// On a punching bag: the meshes whose blend shape 1 is the dent.
class BlendshapesManager final : public Component {
public:
    std::vector<Ref<SkinnedMeshRenderer>> meshObjects;
};

}  // namespace brawn
