#pragma once

#include <vector>

#include "engine/assets/model.h"

namespace brawn {

/// A copy of the mesh with as few triangles and vertices as stay within about `error` units of its surface.
/// It keeps the submeshes, the bones and the blend shapes, and the borders unless `moveBorders`: then where
/// two submeshes meet a gap may open, no wider than the error.
Mesh Simplified(const Mesh& mesh, float error, bool moveBorders = false);

}  // namespace brawn
