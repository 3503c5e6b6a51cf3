#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brawn {

/// Shrinks its object, which carries or holds a mesh, while that stands between the follow camera and the
/// player.
class DuckForCamera : public Component {
public:
    /// Anything ducked this small is not drawn.
    static constexpr float kVanishingScale = 0.01f;
    static constexpr Vec3 kSunkScale{1, 0.2f, 1};

    explicit DuckForCamera(Vec3 duckedScale) : duckedScale_(duckedScale) {}
    explicit DuckForCamera(float duckedScale) : duckedScale_(duckedScale) {}

    /// Makes every `kSinkingNode` among the children flatten. It keeps its footprint, as it is still solid.
    static void AddToSinkingNodes(GameObject& scenery);

    /// Whether a piece standing in `box` hides the player from a camera at `eye`: it stands in the lane from
    /// a little behind the eye to just short of him, a little wider than he is, and wider still beside and
    /// under the eye, where what stands near fills the bottom of the screen.
    static bool IsInTheWay(const Bounds& box, Vec3 eye, Vec3 player);

    void Start() override;
    void LateUpdate() override;

private:
    /// Of its own scale.
    Vec3 duckedScale_;
    Vec3 fullScale_{1};
    /// At full size.
    Bounds box_;
    /// From 0, standing, to 1.
    float ducked_ = 0;
};

}  // namespace brawn
