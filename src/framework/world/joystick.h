#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// The picture of the walking stick: a base where the finger landed and a knob that follows it.
class Joystick final : public Component {
public:
    static inline Ref<Joystick> instance;

    /// Adds one, hidden, to a screen canvas.
    static void Build(GameObject& canvas);

    /// Both in screen pixels.
    void Show(Vec2 center, Vec2 finger);
    void Hide();

    void Awake() override { instance = this; }

private:
    Ref<GameObject> JoystickBase;
    Ref<GameObject> JoystickHat;
};

}  // namespace brawn
