#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace brawn {

class CanvasManager;
class Image;

/// The slap duel's own two switches. They leave the game's other sound alone.
class SettingsPanel final : public Component {
public:
    /// The on face, then the off face.
    std::array<Sprite, 2> Sound;
    std::array<Sprite, 2> Vibrate;
    Ref<Image> SoundButton;
    Ref<Image> VibrateButton;

    /// The buttons: each flips its switch and stores it.
    void SetSound();
    void SetVibrate();

    /// Show a switch and tell the duel, without storing it.
    void SoundOn() { ShowSound(true); }
    void SoundOff() { ShowSound(false); }
    void VibrateOn() { ShowVibrate(true); }
    void VibrateOff() { ShowVibrate(false); }

    void Start() override;

private:
    void ShowSound(bool on);
    void ShowVibrate(bool on);
};

/// Adds the panel, as the `SettingPanel` of `hud`, and the button that opens it. `parent` covers the screen.
void AddSettingsPanel(GameObject& parent, CanvasManager& hud);

}  // namespace brawn
