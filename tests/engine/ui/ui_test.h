/*
 * Gives UI tests a canvas on a screen of fixed size, boxes and buttons to put on it, and a finger
 * to touch them with. The gestures queue an input event and then tick, so its effects are in place
 * when the call returns. Buttons report by name into one shared list, which Tap empties first and
 * then hands back.
 */
#pragma once

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "support/engine_test.h"

namespace brawn {

/// One canvas on a 540 x 960 screen: two units to the pixel, and the centre at (270, 480).
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    UiTest() {
        Screen::SetSize(540, 960);
        root.Add<Canvas>();
    }
    ~UiTest() override { Screen::SetSize(int(sizeBefore_.x), int(sizeBefore_.y)); }

    static GameObject& Box(GameObject& parent, Vec2 size, Vec2 position = Vec2{0},
                           Vec2 anchor = Anchor::kCenter) {
        GameObject& box = parent.AddChild("Box");
        box.Add<RectTransform>().Place(anchor, position, size);
        return box;
    }
    /// It writes its name into `clicks`.
    Button& AddButton(GameObject& parent, const std::string& name, Vec2 size = Vec2{200}) {
        return Box(parent, size).Add<Button>().AddListener(name, [this, name] { clicks.push_back(name); });
    }

    void Down(Vec2 position) {
        Input::PushFingerDown(position);
        Tick();
    }
    // Moves by equal parts, one per tick, so the tick count sets the speed: 100 pixels in 5 ticks
    // is 20 a tick. It starts from the current pointer position, so call Down first.
    void Slide(Vec2 by, int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            Input::PushFingerMove(Input::PointerPosition() + by / float(ticks));
            Tick();
        }
    }
    void Up() {
        Input::PushFingerUp();
        Tick();
    }
    /// The buttons that answered.
    std::vector<std::string> Tap(Vec2 position = kMiddle) {
        clicks.clear();
        Down(position);
        Up();
        return clicks;
    }

    GameObject& root = CreateObject("Canvas");
    std::vector<std::string> clicks;

private:
    // Member initializers run before the constructor body, so this still reads the size from
    // before the test changed it, and the destructor can put it back.
    const Vec2 sizeBefore_ = Screen::Size();
};

// Compares two opposite corners, each within 0.01 units, and prints the actual corners on a
// mismatch.
MATCHER_P2(Covers, min, max, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return glm::distance(arg.min, min) < 0.01f && glm::distance(arg.max, max) < 0.01f;
}

}  // namespace brawn
