/*
 * Builds the options screen as a column of setting rows on a panel, with the title above and two
 * links below. Setting makes a row with its icon and name, and the caller adds the control to the
 * row it returns. Controls that the screen refreshes are stored in it, and their starting values
 * here are replaced by the stored settings when it is shown.
 */
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/screens/debug_entry.h"
#include "framework/ui_kit/kit.h"
#include "meta/options/default_options_screen.h"

namespace brawn {
namespace {

using namespace kit;
using Options = DefaultOptionsScreen;

// Tall rows hold a slider under the name, short ones do not. Three tall and two short rows with
// four gaps take 792 + 280 + 72 = 1144, which fits the panel's 1240; another short row would not.
constexpr float kTallRow = 264;
constexpr float kShortRow = 140;
constexpr float kRowGap = 18;
constexpr float kRowWidth = 880;
/// From a row's top to the middle of its name.
constexpr float kNameLine = kShortRow / 2;

GameObject& Setting(GameObject& list, float height, std::string_view icon, std::string name) {
    GameObject& row = Plate(list, Sized(kRowWidth, height)).Owner();
    // The place gives the middle, so a name 520 wide centred at 290 starts 30 from the row's left
    // edge.
    IconLabel(row, TopLeft(290, kNameLine, 520), icon, std::move(name), kLabel.Sized(58).Left());
    return row;
}

// Half the width is added so that controls of any width end 34 from the right edge: a switch of
// 210 has its middle at 34 + 105 = 139.
Place BesideName(float width, float height = 0) {
    return TopRight(34 + width / 2, kNameLine, width, height);
}

// For tall rows: 68 from the bottom of 264 is 196 from the top, well below the name's line at 70.
Place UnderName() {
    return Bottom(0, 68, kRowWidth - 100);
}

void AddSoundSettings(GameObject& list, Options& screen) {
    GameObject& music = Setting(list, kTallRow, "music", "Music");
    // The switch goes through the screen, because turning music on or off must also grey or free
    // the slider.
    screen.musicToggle = Switch(music, BesideName(210), true, Call<&Options::ToggleMusic>(screen));
    // The volume goes straight to Vexa, as nothing else on the screen depends on it.
    screen.musicSlider = SliderBar(music, UnderName(), 1, Call<&Vexa::SetMusicVolume>());
    screen.firstSelectableGameObject = screen.musicToggle->Owner();

    GameObject& sound = Setting(list, kTallRow, "sound", "Sound");
    screen.soundToggle = Switch(sound, BesideName(210), true, Call<&Options::ToggleSoundFX>(screen));
    screen.soundSlider = SliderBar(sound, UnderName(), 1, Call<&Vexa::SetSoundFXVolume>());
    // A sample at the volume just chosen.
    screen.soundSlider->onReleased.Subscribe(screen, [] { Vexa::PlayPopButtonSound(); });
}

void AddOpponentSettings(GameObject& list, Options& screen) {
    GameObject& difficulty = Setting(list, kTallRow, "glove", "Difficulty");
    screen.difficultyName = Label(difficulty, BesideName(320), "", kLabel.Colored(palette::kCoin).Right());
    screen.difficultySlider = SliderBar(difficulty, UnderName(), 0, Call<&Options::SetAIDifficulty>(screen));
    // Levels count from zero and index the list of names, so with five levels the last is 4. Whole
    // numbers keep the slider from stopping between two levels.
    screen.difficultySlider->maxValue = AIOptions::kDifficultyLevels - 1;
    screen.difficultySlider->wholeNumbers = true;
    screen.difficultySlider->fill->color = palette::kDanger;

    // The label is kept and not the button, since each press changes the text to the engine now in
    // use.
    screen.aiEngineName = Pill(Setting(list, kShortRow, "target", "Rival style"), BesideName(310, 108),
                               palette::kPlayer, "", Call<&Options::ChangeAIEngine>(screen))
                              .label;
}

void BuildOptions(GameObject& root) {
    auto& screen = root.Add<Options>();
    screen.sounds = {.music = {"sounds/music_town.wav"},
                     .onLoadSound = {"sounds/pop_up.wav"},
                     .stopPreviousSoundEffectsOnLoad = true};

    Backdrop(root);
    GameObject& safe = SafeArea(root);
    RoundButton(safe, TopLeft(100, 80), palette::kDanger, "back", Call<&Options::GoToMainMenuScreen>(screen));
    GameObject& title = Ribbon(safe, Top(0, 96, 680), "Options", palette::kOrange);
    // The hidden spots are children of the title, one at each end, so they move with it.
    AddSecretButton(title, Left(70, 0), Call<&Options::LeftClick>(screen));
    AddSecretButton(title, Right(70, 0), Call<&Options::RightClick>(screen));

    GameObject& panel = Panel(safe, Center(0, 10, kRowWidth + 80, 1240));
    panel.Add<PopIn>();
    GameObject& list = Column(panel, Center(0, 8), kRowGap);
    AddSoundSettings(list, screen);
    AddOpponentSettings(list, screen);
    screen.debugModeToggle = Switch(Setting(list, kShortRow, "settings", "Debug mode"), BesideName(210),
                                    false, Call<&Options::SetDebugMode>(screen));

    GameObject& links = Row(safe, Center(0, -725));
    Pill(links, Sized(468), palette::kPlayer, "Privacy", Call<&Options::OpenPrivacyPolicy>(screen), "shield");
    Pill(links, Sized(468), palette::kGo, "Rate us", Call<&Options::OpenStorePage>(screen), "star");
}

}  // namespace

Template OptionsScreenTemplate() {
    return {"DefaultOptionsScreen", BuildOptions};
}

}  // namespace brawn
