#pragma once

#include <memory>

#include "engine/assets/model.h"

namespace brawn {

/// An unlit square, two units wide, that faces -z, see-through where `color` is. Skinned, it hangs on "Bone"
/// and its shape lifts it by 1.
inline std::shared_ptr<const Model> Square(Color color, bool skinned = false) {
    Mesh mesh{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
              .normals = std::vector(4, -kForward),
              .indices = {0, 1, 2, 0, 2, 3},
              .submeshes = {{0, 6, 0}},
              .bounds = {{-1, -1, 0}, {1, 1, 0}}};
    Model model{.nodes = {{.name = "Bone"}, {.name = "Square", .mesh = 0}},
                .materials = {{.color = color, .unlit = true, .transparent = color.a < 1}}};
    if (skinned) {
        mesh.joints.resize(4);
        mesh.weights.resize(4, {1, 0, 0, 0});
        mesh.blendShapes = {{.positions = std::vector(4, kUp)}};
        model.joints = {{0}};
    }
    model.meshes = {mesh};
    return std::make_shared<const Model>(model);
}

}  // namespace brawn
