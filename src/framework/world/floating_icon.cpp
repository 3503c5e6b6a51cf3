/*
 * Builds a world-space canvas that holds a single icon.
 */
#include "framework/world/floating_icon.h"

#include "engine/ui/rect_transform.h"
#include "framework/ui_kit/kit.h"

namespace brawn {

GameObject& AddFloatingIcon(GameObject& parent, const std::string& icon, float size) {
    constexpr float kPixels = 160;
    GameObject& object = parent.AddChild(icon);
    Canvas& canvas = object.Add<Canvas>(Canvas::Space::World);
    canvas.billboard = true;
    // The canvas is 160 pixels wide, so a size of 2 makes each pixel 0.0125 units.
    canvas.worldUnit = size / kPixels;
    object.Add<RectTransform>().size = Vec2{kPixels};
    kit::Icon(object, kit::Center(0, 0, kPixels), icon);
    return object;
}

}  // namespace brawn
