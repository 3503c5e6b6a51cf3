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

    void Start() override;

private:
    void ShowSound(bool on);
    void ShowVibrate(bool on);
};

/// Adds the panel under `parent`, which covers the screen, as the `SettingPanel` of `hud`. It waits off to
/// the left until `SettingsOnAnimations` slides it in, and has the four clips that this and its reverse play.
void AddSettingsPanel(GameObject& parent, CanvasManager& hud);

}  // namespace brawn
