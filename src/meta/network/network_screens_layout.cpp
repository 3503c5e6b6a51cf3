/*
 * Builds the four network menus from one common page. Each builder adds its screen component
 * first, because Page binds the back and home buttons to it, sets its sounds and returns the
 * panel. The builder then puts the screen's own parts on that panel and stores the ones that the
 * screen changes later. The options menu is the one that leads on to others, and it does so
 * through their templates.
 */
#include "framework/hub/vexa.h"
#include "framework/ui_kit/kit.h"
#include "meta/network/network_screens.h"

namespace brawn {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{900, 1380};
/// Down from the middle of the safe area, to clear the title.
constexpr float kPanelDrop = 85;
/// Where the screen's own parts go on the panel, below the notice.
constexpr float kPartsDown = 860;
constexpr const char* kNotAvailable = "Network play is not available in this game.";

// Works for any screen with these five clips, which is why it is a template: the menus derive from
// different bases and have no common type that holds them.
template <class Screen>
void SetSounds(Screen& screen) {
    screen.music = {"sounds/music_town.wav"};
    screen.onLoadSound = {"sounds/pop_up.wav"};
    screen.selectSound = screen.moveCursorSound = {"sounds/click.wav"};
    screen.cancelSound = {"sounds/panel_change.wav"};
}

/// The wall, the way back, the title and the notice. Returns the panel, for the screen's own parts.
template <class Screen>
GameObject& Page(GameObject& root, Screen& screen, std::string title, std::string_view icon) {
    SetSounds(screen);
    Backdrop(root, palette::kDusk);
    GameObject& safe = SafeArea(root);
    const ButtonParts back =
        RoundButton(safe, TopLeft(100, 80), palette::kDanger, "back", Call<&Screen::GoToMainMenu>(screen));
    // The way back is a good first choice because it still works when the match buttons are
    // greyed.
    screen.firstSelectableGameObject = back.root;
    Ribbon(safe, Top(0, 96, 720), std::move(title), palette::kVideo);

    // Up is positive, so the drop is negated. With a height of 1380 the panel runs from 690 - 85 =
    // 605 above the middle to 775 below it.
    GameObject& panel = *Panel(safe, Center(0, -kPanelDrop, kPanelSize.x, kPanelSize.y)).root;
    panel.Add<PopIn>();
    GameObject& notice = Group(panel, Top(0, 230, 760, 400), "Notice");
    Sunburst(notice, Center(0, 0, 620, 620), WithAlpha(palette::kVideo, 0.35f));
    Icon(notice, Center(0, 10, 260), icon).Owner().Add<Bob>(Vec3{0, 10, 0});
    Label(panel, Top(0, 520, 760, 170), kNotAvailable, kBody.Sized(54));
    const ButtonParts home = Pill(panel, Bottom(0, 130), palette::kGo, "Back to town",
                                  Call<&Screen::GoToMainMenu>(screen), "home");
    home->Add<Pulse>(0.03f);
    return panel;
}

void BuildNetworkOptions(GameObject& root) {
    auto& screen = root.Add<DefaultNetworkOptionsScreen>();
    GameObject& panel = Page(root, screen, "Play online", "no_wifi");
    // Places give the middle of a part. Three buttons of 140 with two gaps of 24 are 468 high, so
    // around 860 they run from 626 to 1094. The notice text ends at 520 + 85 = 605, so a fourth
    // button would run into it.
    GameObject& buttons = Column(panel, Top(0, kPartsDown), 24);
    const auto add = [&](std::string operation, std::string label, std::string_view icon,
                         const Template& next) {
        // The template is copied into the closure, because `next` is gone by the time the button
        // is pressed.
        const Operation<> open{std::move(operation), [next] { Vexa::StartScreen(next, next.name); }};
        return Pill(buttons, Sized(620, 140), palette::kPlayer, std::move(label), open, icon).button;
    };
    // Random and room match open the same screen; they differ in operation name, label and icon.
    // The buttons are kept so that OnShow can grey them.
    screen.buttonRandomMatch = add("PlayRandomMatch", "Random match", "glove", RoomMatchScreenTemplate());
    screen.buttonRoomMatch = add("PlayRoomMatch", "Room match", "home", RoomMatchScreenTemplate());
    screen.buttonBluetooth = add("PlayNearby", "Nearby", "bolt", BluetoothHostGameScreenTemplate());
}

void BuildRoomMatch(GameObject& root) {
    auto& screen = root.Add<DefaultRoomMatchScreen>();
    GameObject& panel = Page(root, screen, "Room match", "home");
    GameObject& well = Plate(panel, Top(0, kPartsDown, 700, 260), palette::kInk).Owner();
    // Left empty here, since OnShow writes the address and port each time the screen is shown.
    screen.myInfoText = Label(well, Stretch(20), "", kLabel.Wrapped());
}

// Screen must have a `connectionStatus` text. The status passed in stays on show until the screen
// itself replaces it.
template <class Screen>
void BuildBluetooth(GameObject& root, std::string title, std::string status) {
    auto& screen = root.Add<Screen>();
    GameObject& panel = Page(root, screen, std::move(title), "bolt");
    GameObject& well = Plate(panel, Top(0, kPartsDown, 700, 160), palette::kInk).Owner();
    screen.connectionStatus = Label(well, Stretch(20), std::move(status), kLabel.Colored(palette::kCoin));
}

}  // namespace

Template NetworkOptionsScreenTemplate() {
    return {"NetworkOptions", BuildNetworkOptions};
}

Template RoomMatchScreenTemplate() {
    return {"RoomMatch", BuildRoomMatch};
}

Template BluetoothHostGameScreenTemplate() {
    return {"BluetoothHost", [](GameObject& root) {
                BuildBluetooth<DefaultBluetoothHostGameScreen>(root, "Host nearby", "Not hosting");
            }};
}

Template BluetoothJoinGameScreenTemplate() {
    return {"BluetoothJoin", [](GameObject& root) {
                BuildBluetooth<DefaultBluetoothJoinGameScreen>(root, "Join nearby", "No games found");
            }};
}

}  // namespace brawn
