#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace brawn {

/// A developer's panel, written afresh every tick and drawn over everything. A subclass that overrides
/// `OnEnable` or `OnDisable` calls these too.
class GuiBehaviour : public Component {
public:
    /// Once a tick while enabled, drawn or not. The only place for the controls of `Gui`.
    virtual void OnGUI() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// The immediate-mode GUI. It costs nothing while no `GuiBehaviour` is enabled.
namespace Gui {

/// In points from the top left. Every screen is `kWidth` points wide, so that 40 points fit a finger.
struct Area {
    float x, y, width, height;
};
inline constexpr float kWidth = 360;

/// True in the tick in which a tap on it ends.
bool Button(Area area, const std::string& label);
/// Text in a box.
void Label(Area area, const std::string& text);
/// A card behind a group of controls, drawn under those that follow it.
void Panel(Area area);

// These return true when the finger has changed the value. `name` is for tools, and is not shown.

bool Toggle(Area area, const std::string& label, bool& value);
bool Slider(Area area, const std::string& name, float& value, float min, float max, bool enabled = true);
bool TextField(Area area, const std::string& name, std::string& text, std::size_t maxLength);

struct Control {
    std::string name;
    /// In pixels from the bottom left of the screen.
    Rect rect;
    bool enabled = true;
};
/// Everything but the labels, as of the last tick.
const std::vector<Control>& Controls();
/// The texts shown, as of the last tick.
const std::vector<std::string>& Texts();
/// Whether a tap there goes to one of `Controls` rather than to what lies under it.
bool Covers(Vec2 screenPosition);

/// For the engine: hands this tick's input to every `OnGUI`.
void Update();

}  // namespace Gui
}  // namespace brawn
