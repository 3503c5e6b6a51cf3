#include "meta/home/drag_hint.h"

#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using namespace kit;

/// Half the width and height of the track that infinity.svg draws.
constexpr Vec2 kReach{190, 70};

class TraceEight final : public UiMotion {
public:
    TraceEight() : UiMotion(2.4f, Repeat::Forever) {}

private:
    void Pose(float phase) override {
        const float angle = 2 * kPi * phase;
        Owner().SetLocalPosition({kReach.x * std::sin(angle), kReach.y * std::sin(2 * angle), 0});
    }
};

}  // namespace

GameObject& AddDragHint(GameObject& parent, const Place& place) {
    GameObject& hint = Group(parent, place, "Infinity");
    hint.Add<PopIn>();
    Label(hint, Center(0, 160), "Drag to move", kHeading.Sized(68));
    Picture(hint, Center(0, 0, 460, 220), ShapeSprite("infinity"));

    GameObject& finger = Group(hint, Center(), "Finger");
    finger.Add<TraceEight>();
    Picture(finger, Center(0, 0, 84), ShapeSprite("joystick_knob"));
    Icon(finger, Center(44, -62, 170), "hand").Owner().SetLocalRotation(Euler(0, 0, 25));
    return hint;
}

}  // namespace brawn
