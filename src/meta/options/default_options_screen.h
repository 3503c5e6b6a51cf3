#pragma once

#include "framework/screens/options_screen.h"
#include "framework/screens/screen_sounds.h"

namespace brawn {

class Slider;
class Text;
class Toggle;

/// The sound, the computer opponent, and the links to the store and the privacy policy.
class DefaultOptionsScreen final : public OptionsScreen {
public:
    /// This many presses on the hidden left spot, and then as many on the right, open the debug menu.
    static constexpr int kSecretPresses = 5;

    ScreenSounds sounds;
    Ref<Toggle> musicToggle;
    Ref<Slider> musicSlider;
    Ref<Toggle> soundToggle;
    Ref<Slider> soundSlider;
    Ref<Slider> difficultySlider;
    Ref<Text> difficultyName;
    Ref<Text> aiEngineName;
    Ref<Toggle> debugModeToggle;

    void OnShow() override;
    void OnHide() override;
    void DoFixedUpdate(const StepInputs& inputs) override;

    void ToggleMusic(bool on);
    void ToggleSoundFX(bool on);
    void SetAIDifficulty(float level);
    void ChangeAIEngine();
    void SetDebugMode(bool on);
    void OpenPrivacyPolicy();
    void OpenStorePage();
    void LeftClick();
    void RightClick();

private:
    void ShowSettings();
};

Template OptionsScreenTemplate();

}  // namespace brawn
