/*
 * Connects the options screen's controls to the settings that Vexa holds. A change is written to
 * Vexa first, and ShowSettings then reads the settings back into the widgets, so the screen shows
 * what was really stored. Showing the screen hides the header, and hiding it brings the header
 * back. Two hidden spots on the screen count presses towards the debug menu.
 */
#include "meta/options/default_options_screen.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/debug_entry.h"
#include "framework/screens/vexa_screen_extensions.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace brawn {
namespace {

constexpr const char* kDifficultyNames[] = {"Very easy", "Easy", "Normal", "Hard", "Brutal"};
// The difficulty level is used as an index into the names, so adding a level without a name must
// fail to compile.
static_assert(std::ssize(kDifficultyNames) == AIOptions::kDifficultyLevels);

void ForgetSecretPresses() {
    GameConstants::LeftClicks = GameConstants::rightClicks = 0;
}

}  // namespace

void DefaultOptionsScreen::OnShow() {
    OptionsScreen::OnShow();
    Vexa::HideHeader();
    sounds.Play();
    // The counts are static and outlive the screen, so a half-finished sequence from an earlier
    // visit would otherwise carry over.
    ForgetSecretPresses();
    ShowSettings();
    VexaScreenExtensions::HighlightOption(VexaScreenExtensions::FindFirstSelectable(*this));
}

void DefaultOptionsScreen::DoFixedUpdate(const StepInputs& inputs) {
    VexaScreenExtensions::DefaultNavigationSystem(*this, inputs, {}, [this] { OnBackBtn(); });
}

void DefaultOptionsScreen::OnHide() {
    OptionsScreen::OnHide();
    Vexa::ShowHeader();
}

void DefaultOptionsScreen::ShowSettings() {
    // Values are set without notifying, because the widgets' callbacks include the setters below,
    // which call ShowSettings again. A volume slider is greyed while its sound is off but still
    // shows the stored volume.
    musicToggle->SetOnWithoutNotify(Vexa::GetMusic());
    musicSlider->SetValueWithoutNotify(Vexa::config.musicVolume);
    musicSlider->SetInteractable(Vexa::GetMusic());
    soundToggle->SetOnWithoutNotify(Vexa::GetSoundFX());
    soundSlider->SetValueWithoutNotify(Vexa::config.soundfxVolume);
    soundSlider->SetInteractable(Vexa::GetSoundFX());
    difficultySlider->SetValueWithoutNotify(static_cast<float>(Vexa::GetAIDifficulty()));
    difficultyName->text = kDifficultyNames[Vexa::GetAIDifficulty()];
    aiEngineName->text = Vexa::GetAIEngine() == AIEngine::Random ? "Random" : "Fuzzy";
    debugModeToggle->SetOnWithoutNotify(Vexa::GetDebugMode());
}

void DefaultOptionsScreen::ToggleMusic(bool on) {
    Vexa::SetMusic(on);
    ShowSettings();
}

void DefaultOptionsScreen::ToggleSoundFX(bool on) {
    Vexa::SetSoundFX(on);
    // The press itself was silent if this has just turned the sound on.
    Vexa::PlayPopButtonSound();
    ShowSettings();
}

void DefaultOptionsScreen::SetAIDifficulty(float level) {
    Vexa::SetAIDifficulty(static_cast<int>(level));
    ShowSettings();
}

void DefaultOptionsScreen::ChangeAIEngine() {
    Vexa::SetAIEngine(Vexa::GetAIEngine() == AIEngine::Random ? AIEngine::Fuzzy : AIEngine::Random);
    ShowSettings();
}

void DefaultOptionsScreen::SetDebugMode(bool on) {
    Vexa::SetDebugMode(on);
}

void DefaultOptionsScreen::OpenPrivacyPolicy() {
    Platform::GetStore().OpenUrl(Platform::Publisher().privacyPolicyUrl);
}

void DefaultOptionsScreen::OpenStorePage() {
    Platform::GetStore().OpenUrl(Platform::Publisher().storePageUrl + Platform::Publisher().packageName);
}

// A left press after any right press starts a new sequence and counts as its first: five left,
// three right, then one left leaves the counts at 1 and 0.
void DefaultOptionsScreen::LeftClick() {
    if (GameConstants::rightClicks > 0) ForgetSecretPresses();
    ++GameConstants::LeftClicks;
}

void DefaultOptionsScreen::RightClick() {
    // The left count must be exactly five. A sixth left press makes the next right press clear
    // both counts, and so does a right press that comes too early. After five left presses, the
    // fifth right press opens the menu.
    if (GameConstants::LeftClicks != kSecretPresses) return ForgetSecretPresses();
    if (++GameConstants::rightClicks < kSecretPresses) return;
    ForgetSecretPresses();
    UnlockDebugMenu();
}

}  // namespace brawn
