#pragma once

#include <vector>

#include "engine/assets/model.h"

namespace brawn {

/// A copy of the mesh with as few triangles and vertices as stay within about `error` units of its surface.
/// It keeps the submeshes and their borders, the bones and the blend shapes.
Mesh Simplified(const Mesh& mesh, float error);

}  // namespace brawn
