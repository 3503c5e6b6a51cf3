#pragma once

// Blend shapes and bones are applied on the processor: once serves the surface and its outline, and a
// software rasteriser is far slower at it.

#include <span>

#include "engine/core/math.h"

namespace brawn {

class GameObject;
class MeshRenderer;
struct Mesh;
struct Vertex;

/// Takes the vertices at rest of the renderer's mesh, or of a simpler copy of it, and leaves them as they
/// stand in the world.
void Deform(const MeshRenderer& renderer, const Mesh& mesh, std::span<Vertex> vertices);

/// The tight box round the active meshes on and below `root`, as posed. Slow: for framing, not for every
/// tick.
Bounds PosedBounds(GameObject& root);

}  // namespace brawn
