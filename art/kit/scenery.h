#pragma once

#include "art/kit/shapes.h"
#include "engine/render/render_settings.h"

namespace brawn::art {

/// The light that is baked into scenery. The default is the town's afternoon.
struct Daylight {
    /// The way the light travels; it must point down. The default suits a camera that looks along +x; a
    /// stage seen along +z wants z positive, here and in its `RenderSettings`.
    Vec3 sunDirection = RenderSettings{}.sunDirection;
    /// What a colour is multiplied by in full sun, and in full shade.
    Color lit{1.03f, 1.02f, 0.99f, 1};
    Color shade{0.74f, 0.74f, 0.9f, 1};
    /// Laid over the floor where the sun does not reach.
    Color shadow = Rgb(0x122C8C, 0.3f);
};

/// A place that never moves. Add everything where it stands, then bake it into chunks that are cheap to
/// draw: unlit, with the light in their colours, and a soft-edged shadow laid on the floor.
class Scenery {
public:
    /// The ground is at y 0, and takes shadows between two (x, z) corners. Nothing is seen from below it.
    Scenery(Vec2 from, Vec2 to, const Daylight& light = {});

    Scenery& operator+=(const Shape& shape);
    /// Lets a raised rectangle, such as a stage, take shadows too.
    void AddFloor(Vec2 from, Vec2 to, float height);
    /// Promises that every camera stays in this box, so that faces turned away from all of it are left out.
    void SetViewpoints(const Bounds& eyes) { eyes_ = eyes; }
    /// Every solid becomes an empty node named "Solid": a unit cube under the node's transform.
    /// `AddNode` can then add the parts that move.
    Model Bake() const;

private:
    struct Floor {
        Vec2 from, to;
        float height;
    };

    Daylight light_;
    Bounds eyes_{{-1000, 1, -1000}, {1000, 1000, 1000}};
    std::vector<Floor> floors_;
    Shape all_;
};

}  // namespace brawn::art
