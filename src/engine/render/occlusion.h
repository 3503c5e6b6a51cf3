#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect.h"

namespace brawn {

class Camera;
class MeshRenderer;

/// What the meshes that a camera draws hide of the flat things that float in the world, such as the names
/// over places. Opaque meshes count, people as they are posed, except those that float among such things on
/// purpose
/// (`MeshRenderer::hidesFloaters`). It measures the meshes as they stand when it is made, each only once
/// something behind it is asked about, and goes stale with the tick.
class Occlusion {
public:
    explicit Occlusion(const Camera& camera);

    /// How much of a flat thing that `corners` go round in the world the meshes in front of it hide: from 0,
    /// none, to 1, all. 0 when any of it is behind the camera.
    float HiddenShare(const std::array<Vec3, 4>& corners);

private:
    /// Its corners on the screen, each with its depth ahead of the eye.
    using Triangle = std::array<Vec3, 3>;
    struct Occluder {
        Ref<MeshRenderer> renderer;
        /// Round it on the screen; the whole plane when it reaches behind the camera.
        Rect seen;
        /// Ahead of the eye.
        float nearest = 0;
        bool measured = false;
        /// Its triangles that stand wholly ahead of the camera, by the square of the screen that each
        /// touches.
        std::vector<std::vector<Triangle>> cells;
    };

    void Measure(Occluder& occluder) const;

    const Camera& camera_;
    Vec2 pixels_;
    /// Squares of the screen across and up.
    glm::ivec2 cellCount_;
    std::vector<Occluder> occluders_;
};

}  // namespace brawn
