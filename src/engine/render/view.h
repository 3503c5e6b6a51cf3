#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_settings.h"

namespace brawn {

class Camera;
class GameObject;

/// What one camera sees in one frame, worked out once for everything that draws.
class View {
public:
    explicit View(const Camera& from);

    /// False only if the box is certainly out of the frame.
    bool Sees(const Bounds& box) const;
    /// Whether linear fog leaves nothing of a surface anywhere in the box.
    bool LosesInFog(const Bounds& box) const;
    /// Whether the camera's layers and subject let it see this object, wherever that is.
    bool Shows(const GameObject& object) const;
    /// How many pixels one unit covers at that point.
    float PixelsPerUnit(Vec3 point) const;

    const Camera& camera;
    const Mat4 worldToView;
    const Mat4 projection;
    const Mat4 worldToClip;
    const Vec3 eye;
    /// The camera's axes in the world.
    const Vec3 right;
    const Vec3 up;
    const Vec3 forward;
    const RenderSettings settings;

private:
    std::array<Vec4, 6> planes_;
    /// Along `forward`, beyond which linear fog leaves nothing of a surface.
    float fogWall_;
    /// The subjects of other cameras.
    std::vector<const GameObject*> hidden_;
};

}  // namespace brawn
