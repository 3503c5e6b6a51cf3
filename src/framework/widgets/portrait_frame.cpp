#include "framework/widgets/portrait_frame.h"

#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"

namespace brawn {

Image& AddPortraitFrame(GameObject& parent, const kit::Place& place, Color color) {
    using namespace kit;
    GameObject& frame = Group(parent, place, "Portrait");
    Dress(frame, kSquareSkin, color).raycastTarget = false;
    GameObject& window = Group(frame, Stretch({10, -20, 10, 22}));
    window.Add<RectMask>();
    // Larger than its frame, which leaves little but the head.
    const float side = place.size.x * 1.43f;
    return Picture(window, Top(0, side / 2 + 4, side), {});
}

}  // namespace brawn
