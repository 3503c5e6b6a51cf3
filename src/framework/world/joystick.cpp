/*
 * Draws the stick from two pictures that start inactive, are placed by every `Show` and put away
 * by `Hide`. It only displays a drag and steers nothing.
 */
#include "framework/world/joystick.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui_kit/widgets.h"

namespace brawn {
namespace {

constexpr float kBaseSize = 300;
constexpr float kKnobSize = 140;
// At full reach the knob's picture ends 105 + 70 = 175 from the centre, 25 past the edge of the
// base.
constexpr float kKnobReach = 105;

}  // namespace

void Joystick::Build(GameObject& canvas) {
    GameObject& root = kit::Group(canvas, kit::Stretch(), "JoystickParent");
    const auto part = [&](const char* sprite, float size) -> GameObject& {
        return kit::Picture(root, kit::Sized(size, size), kit::ShapeSprite(sprite)).Owner().SetActive(false);
    };
    GameObject& base = part("joystick_base", kBaseSize);
    GameObject& hat = part("joystick_knob", kKnobSize);
    Joystick& joystick = root.Add<Joystick>();
    joystick.JoystickBase = base;
    joystick.JoystickHat = hat;
}

void Joystick::Show(Vec2 center, Vec2 finger) {
    const Vec3 base{ScreenToLocal(Owner(), center), 0};
    const Vec3 pointer{ScreenToLocal(Owner(), finger), 0};
    JoystickBase->SetActive(true).SetLocalPosition(base);
    // A finger nearer than the reach has the knob right under it; a farther one only sets the
    // direction.
    JoystickHat->SetActive(true).SetLocalPosition(MoveTowards(base, pointer, kKnobReach));
}

void Joystick::Hide() {
    JoystickBase->SetActive(false);
    JoystickHat->SetActive(false);
}

}  // namespace brawn
