/*
 * Builds the duel's settings window, its two switches and the round button that opens it. The
 * dialog goes to the HUD, which shows and hides it, while the sprites and icons go to the panel.
 * They must be in place before the panel's Start, which draws the saved state on them.
 */
#include "battles/slap/canvas_manager.h"
#include "battles/slap/settings_panel.h"
#include "framework/ui_kit/kit.h"

namespace brawn {

using namespace kit;

void AddSettingsPanel(GameObject& parent, CanvasManager& hud) {
    // The switches are read in its first frame, so it stays awake while the window is hidden.
    auto& panel = Group(parent, Stretch(), "Settings").Add<SettingsPanel>();
    RoundButton(panel.Owner(), TopLeft(84, 480, 104), palette::kOrange, "sound",
                Call<&CanvasManager::SettingsOnAnimations>(hud));

    const DialogParts dialog =
        Dialog(panel.Owner(), "Slap settings", {820, 540}, Call<&CanvasManager::SettingsAnimations>(hud));
    hud.SettingPanel = dialog->SetActive(false);
    // The order matters: the panel uses the switch value, 0 for on and 1 for off, as the index.
    panel.Sound = {IconSprite("sound"), IconSprite("sound_off")};
    panel.Vibrate = {IconSprite("vibrate"), IconSprite("vibrate_off")};
    panel.SoundButton = IconButton(*dialog.content, Center(-170, 0, 270, 270), palette::kGo, "sound",
                                   Call<&SettingsPanel::SetSound>(panel), "Sound")
                            .icon;
    panel.VibrateButton = IconButton(*dialog.content, Center(170, 0, 270, 270), palette::kGo, "vibrate",
                                     Call<&SettingsPanel::SetVibrate>(panel), "Vibrate")
                              .icon;
}

}  // namespace brawn
