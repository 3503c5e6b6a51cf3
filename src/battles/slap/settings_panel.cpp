/*
 * Keeps the duel's sound and vibration switches. Start loads the saved values, and each goes
 * through one Show method that sets both GlobalValues and the button's face. A press does the same
 * with the opposite state and then saves it.
 */
#include "battles/slap/settings_panel.h"

#include "battles/slap/global_values.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"

namespace brawn {
namespace {

// Both hold 0 for on.
constexpr const char* kSoundKey = "Sound";
constexpr const char* kVibrateKey = "Vibrate";

}  // namespace

void SettingsPanel::Start() {
    Prefs::GetInt(kVibrateKey, 0) != 0 ? VibrateOff() : VibrateOn();
    Prefs::GetInt(kSoundKey, 0) != 0 ? SoundOff() : SoundOn();
}

void SettingsPanel::SetSound() {
    // The face on the button is the state: showing the off face means this press turns sound on.
    ShowSound(SoundButton->sprite == Sound[1]);
    Prefs::SetInt(kSoundKey, GlobalValues::Sound);
}

void SettingsPanel::SetVibrate() {
    ShowVibrate(VibrateButton->sprite == Vibrate[1]);
    Prefs::SetInt(kVibrateKey, GlobalValues::Vibrate);
}

void SettingsPanel::ShowSound(bool on) {
    GlobalValues::Sound = on ? 0 : 1;
    SoundButton->sprite = Sound[GlobalValues::Sound];
}

void SettingsPanel::ShowVibrate(bool on) {
    GlobalValues::Vibrate = on ? 0 : 1;
    VibrateButton->sprite = Vibrate[GlobalValues::Vibrate];
}

}  // namespace brawn
