#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace brawn {

/// A point of view: it looks along its object's +z and ignores the object's scale.
class Camera : public Component {
public:
    enum class Clear {
        Sky,
        Color,
        /// Draws over the cameras before it.
        DepthOnly,
    };
    struct Ray {
        Vec3 origin;
        /// Of length 1.
        Vec3 direction;
    };
    static constexpr const char* kMainTag = "MainCamera";

    /// Vertical, in degrees. A screen narrower than 9:16 shows more above and below, not less at the sides.
    float fieldOfView = 60;
    float nearClip = 0.5f;
    float farClip = 1000;
    /// Cameras draw in rising order of depth; equal ones in the order in which they were enabled.
    float depth = 0;
    /// Bit n shows the objects of layer n.
    std::uint32_t cullingMask = ~0u;
    Clear clear = Clear::Sky;
    Color backgroundColor = kClear;
    /// Moves the point of view across and up from where the object stands; see `CameraShake`.
    Vec2 jolt{0};

    /// When set, the camera draws into this and not on the screen.
    std::shared_ptr<RenderTexture> target;
    /// When set, the camera sees only this and what is below it, in studio light. Other cameras do not see
    /// it.
    Ref<GameObject> subject;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The one whose picture is on the screen: the last to draw. Null when there is none.
    static Camera* Current();
    /// The enabled ones, in drawing order.
    static std::vector<Camera*> All();

    /// In pixels: of the target, or else of the `Screen`.
    Vec2 PixelSize() const;
    Vec3 Eye() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

    /// Keeps its rotation and moves to where the box just fills the picture; a `margin` above 1 leaves room.
    void Frame(const Bounds& box, float margin = 1.05f);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the picture's width and height at distance 1.
    Vec2 HalfExtent() const;
};

}  // namespace brawn
