/*
 * Builds sample pages of the interface kit from fixed texts and numbers, with no game state behind
 * them. KitPages returns the pages as builders, and each fills the root object it is handed when
 * the caller runs it. Three pages have a fixed layout, while the last is laid out from the icon
 * names it carries. Widgets that hand back their parts get their fills, labels and disabled states
 * set right after they are made.
 */
#include "kitsheet/pages.h"

#include <algorithm>

#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using namespace kit;
using namespace palette;

// Gives the dialog of the reward page a function to call.
void Nothing() {}

void Header(GameObject& safe) {
    Counter(safe, TopRight(190, 80), "12.4k");
    IconButton(safe, TopLeft(100, 80, 130), kPlayer, "settings", {});
    const MeterParts level = Bar(safe, Top(-70, 80, 380, 64), kGo, "star");
    // Fill and label are set apart and have to be kept in step by hand: 310 / 500 = 0.62.
    level.fill->SetFillAmount(0.62f);
    level.label->text = "310/500";
}

// The background goes on the root itself, and the controls go into the safe area within it.
void Hud(GameObject& root) {
    root.Add<Image>(kGrass);
    Picture(root, Stretch(), ShapeSprite("shade"), kPath);
    GameObject& safe = SafeArea(root);
    Header(safe);
    Label(safe, Center(0, 105, 600), "Level up!", kTitle.Colored(kCoin));

    GameObject& left = Column(safe, TopLeft(110, 500), 44);
    IconButton(left, {}, kOrange, "shirt", {}, "Kits");
    Badge(*IconButton(left, {}, kPink, "gift", {}, "Daily").face);
    IconButton(left, {}, kVideo, "wheel", {}, "Spin");
    GameObject& right = Column(safe, TopRight(110, 500), 44);
    Badge(*IconButton(right, {}, kPlayer, "trophy", {}, "League").face, "3");
    IconButton(right, {}, kDanger, "glove", {}, "Fight");
    // Switched off, to show how a disabled button looks beside the working ones.
    IconButton(right, {}, kGo, "map", {}, "Modes").button->SetInteractable(false);

    Bubble(safe, Top(0, 280), "Tap fast to lift <color=#FF4D5E>heavier</color>!");
    Ring(safe, Top(-130, 540), kCoin, "income").fill->SetFillAmount(0.7f);
    const MeterParts countdown = Ring(safe, Top(130, 540), kDanger);
    countdown.fill->SetFillAmount(0.4f);
    countdown.label->text = "4";

    // The base comes before the knob. The knob is offset by 40 and 30, so it sits 50 units off the
    // middle, as if the stick were pushed.
    Picture(safe, Center(-300, -170, 320), ShapeSprite("joystick_base"));
    Picture(safe, Center(-260, -140, 160), ShapeSprite("joystick_knob"));
    RoundButton(safe, Center(40, -190, 190), kCoin, "shield", {});
    TutorialHand(RoundButton(safe, Center(290, -140, 250), kDanger, "kick", {}), Center(30, -50));

    // These cards are stretched over the faces of buttons, so the whole card can be pressed. The
    // cards of the menu page go straight into their list and carry a size instead.
    GameObject& upgrades = Row(safe, Bottom(0, 210));
    Card(*Pressable(upgrades, {}, {}).face, Stretch(), kOrange, "Power", "power", "120", "coin");
    Card(*Pressable(upgrades, {}, {}).face, Stretch(), kPlayer, "Stamina", "bolt", "Free", "video");
    // Kept in a variable because both its face and its button are needed.
    const ButtonParts dear = Pressable(upgrades, {}, {});
    Card(*dear.face, Stretch(), kGo, "Income", "income", "1.25k", "coin");
    dear.button->SetInteractable(false);
}

void Menu(GameObject& root) {
    Backdrop(root);
    GameObject& safe = SafeArea(root);
    Ribbon(safe, Top(0, 110, 680), "Options", kOrange);
    RoundButton(safe, TopLeft(100, 90), kDanger, "back", {});

    GameObject& rows = Column(Panel(safe, Top(0, 520, 960, 570)), Center(0, 8), 20);
    // Makes one line of the options panel, with icon and text on the left. The plate is returned
    // so that the caller can hang a slider or switch on its right.
    const auto row = [&](std::string_view icon, std::string text) -> GameObject& {
        GameObject& plate = Plate(rows, Sized(860, 148)).Owner();
        IconLabel(plate, Left(210, 0, 370), icon, std::move(text), kLabel.Left());
        return plate;
    };
    SliderBar(row("music", "Music"), Right(250, 0, 440), 0.6f, {});
    Switch(row("sound", "Sound"), Right(140, 0), true, {});
    Switch(row("vibrate", "Vibration"), Right(140, 0), false, {});

    const ListParts modes = ScrollRow(safe, Across(Anchor::kTop, 1040, 420));
    Card(*modes.content, Sized(290, 360), kPink, "Slap", "slap");
    Card(*modes.content, Sized(290, 360), kCoin, "Sumo", "sumo");
    // The two extra arguments show a card with a line of text and an icon below its title, here
    // for a locked mode.
    Card(*modes.content, Sized(290, 360), kVideo, "Twerk", "twerk", "Level 9", "lock");
    Card(*modes.content, Sized(290, 360), kGo, "Wrestle", "arm_wrestle");

    GameObject& buttons = Grid(safe, Bottom(0, 220), 2);
    Pill(buttons, Sized(460), kGo, "Play", {}, "play");
    Pill(buttons, Sized(460), kDanger, "Give up", {});
    PricePill(buttons, Sized(460), "2,500", {});
    PricePill(buttons, Sized(460), "90k", {}).button->SetInteractable(false);
}

void Reward(GameObject& root) {
    Backdrop(root);
    // The widgets below are added to the dialog's content, not to the root.
    GameObject& content = *Dialog(root, "You win!", {920, 1280}, Call<&Nothing>()).content;
    Sunburst(content, Top(0, 230, 760));
    Icon(content, Top(0, 220, 340), "coin_pile");
    IconLabel(content, Top(0, 480), "coin", "+250", kNumber);
    Label(content, Top(0, 630, 760, 130), "Two more wins and you reach the next league.", kBody);
    Bar(content, Top(0, 760), kCoin, "trophy").fill->SetFillAmount(0.35f);
    VideoPill(content, Bottom(0, 190, 600, 170), "Claim 2X", {})->Add<Pulse>();
    TextButton(content, Bottom(0, 40), "No thanks", {});
}

void Icons(GameObject& root, const std::vector<std::string>& names) {
    Backdrop(root, kVideo);
    // As many columns as it takes for every icon to fit on the one page, tallest cells first.
    constexpr float kGap = 6;
    constexpr float kCellRatio = 1.36f;
    const Vec2 room = Canvas::kReferenceSize - Vec2{40, 60};
    // An empty list counts as one icon, which keeps the row count at one or more.
    const int count = std::max(1, static_cast<int>(names.size()));
    int columns = 7;
    float width = 0;
    // A further column narrows the cells and never adds a row, so the grid gets lower until it
    // fits. Take a room of 1000 by 1800 and 70 names. Seven columns give cells 137.7 wide in 10
    // rows, about 1933 high, which is too much. Eight give 119.75 in 9 rows, about 1520 high, and
    // the loop stops.
    for (;; ++columns) {
        width = (room.x - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        // Rounds up, so a last row that is only partly filled counts too.
        const int rows = (count + columns - 1) / columns;
        if (static_cast<float>(rows) * (width * kCellRatio + kGap) <= room.y) break;
    }
    const float height = width * kCellRatio;
    GameObject& grid = Grid(root, Center(), columns, kGap);
    for (const std::string& name : names) {
        GameObject& cell = Group(grid, Sized(width, height));
        // Icon, label and text size are all fractions of the cell, so they shrink together as
        // columns are added.
        Icon(cell, Top(0, width * 0.5f, width * 0.9f), name);
        Label(cell, Bottom(0, height * 0.17f, width), name,
              {.size = width * 0.19f, .outlined = false, .capitals = false});
    }
}

}  // namespace

// The last builder owns the names, so it can run after the caller's list is gone.
std::vector<Builder> KitPages(std::vector<std::string> iconNames) {
    return {Hud, Menu, Reward, [names = std::move(iconNames)](GameObject& root) { Icons(root, names); }};
}

}  // namespace brawn
