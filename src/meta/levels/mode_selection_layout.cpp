/*
 * Builds the mode selection screen: a column with one card for each entry of kModes, and the
 * dialog that says there is no network play. AddCard lays two sheets on a card, About and Lock,
 * and gives both to the ModeCard, which shows one or the other. The menu gets the cards and the
 * dialog. No card is locked or opened here: that takes a call of SetLocked, which also binds the
 * tap.
 */
#include "engine/ui/selectable.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "meta/levels/default_mode_selection_menu.h"
#include "meta/levels/levels_bar_listener.h"
#include "meta/levels/mode_card.h"

namespace brawn {
namespace {

using namespace kit;
using Menu = DefaultModeSelectionMenu;

constexpr float kTitleLine = 222;
// Three cards and two gaps make a column 3 * 420 + 2 * 44 = 1348 high.
constexpr Vec2 kCardSize{920, 420};
constexpr float kCardGap = 44;

struct Mode {
    GameMode mode;
    const char* title;
    const char* blurb;
    std::string_view icon;
    Color color;
};

// The first is always open.
constexpr Mode kModes[]{
    {GameMode::LevelsMode, "Levels", "", "glove", palette::kOrange},
    {GameMode::NetworkGame, "Online", "Take on fighters from far away", "town", palette::kVideo},
    {GameMode::Challanges, "Challenges", "Win with a twist for big prizes", "target", palette::kDanger},
};

ModeCard& AddCard(GameObject& column, const Mode& mode) {
    // The empty handler leaves the button without an action until ManageLock adds a listener.
    const ButtonParts parts = Pressable(column, Sized(kCardSize.x, kCardSize.y), {});
    GameObject& face = *parts.face;
    auto& card = parts->Add<ModeCard>();
    card.gameMode = mode.mode;
    card.button = parts.button;
    Dress(face, kCardSkin, mode.color);

    Picture(face, Left(170, 0, 330, 330), ShapeSprite("glow"), WithAlpha(kWhite, 0.7f));
    Icon(face, Left(170, 0, 220), mode.icon);
    Label(face, TopLeft(600, 88, 560, 110), mode.title, kTitle.Sized(96).Left());
    GameObject& about = Group(face, Stretch(), "About");
    if (mode.mode == GameMode::LevelsMode) {
        // The bar takes the place of the blurb, which is empty for this mode. At 0.66 its width of
        // 860 comes to about 568, close to the 560 of the other cards' text.
        AddLevelsBar(about, TopLeft(610, 262)).Owner().SetLocalScale(0.66f);
    } else {
        Label(about, TopLeft(600, 250, 560, 130), mode.blurb, kLabel.Sized(46).Left().Wrapped());
    }
    // An open mode invites the tap.
    Icon(about, TopRight(86, 88, 96), "play").Owner().Add<Pulse>(0.08f);
    card.description = about;

    // Beside About rather than inside it, since ManageLock switches one off when it switches the
    // other on.
    GameObject& lock = Group(face, Stretch(), "Lock");
    Dress(lock, kCardSkin, WithAlpha(palette::kInk, 0.5f));
    Icon(lock, Left(250, -80, 130), "lock");
    card.lockText = Label(lock, TopLeft(600, 250, 560, 100), "", kLabel.Sized(52).Left());
    card.lockImage = lock;
    return card;
}

void AddNetworkNotice(GameObject& root, Menu& menu) {
    // The dialog's own close control and the OK pill below call the same method.
    const DialogParts dialog =
        Dialog(root, "Online", {880, 860}, Call<&Menu::CloseNetworkNotice>(menu), palette::kVideo);
    Picture(*dialog.content, Top(0, 170, 420, 420), ShapeSprite("glow"), WithAlpha(kWhite, 0.8f));
    Icon(*dialog.content, Top(0, 170, 230), "no_wifi");
    Label(*dialog.content, Top(0, 400, 700, 180),
          "Network play is not available in this game. Fight the levels instead!", kBody.Sized(54));
    Pill(*dialog.content, Bottom(0, 70), palette::kGo, "OK", Call<&Menu::CloseNetworkNotice>(menu));
    menu.networkNotice = dialog.root;
    // Over the header too.
    dialog->Add<Canvas>(sorting::kHub + 1).overrideSorting = true;
}

void BuildModeSelection(GameObject& root) {
    auto& menu = root.Add<Menu>();
    // The way back rebuilds the world at once, under a loading screen that must not be kept waiting.
    menu.hasFadeOut = false;
    menu.sounds = {.music = {"sounds/music_town.wav"}, .onLoadSound = {"sounds/pop_up.wav"}};

    // Under the header, which shows the coins and the settings over it.
    root.Add<Canvas>(sorting::kBehindHeader).overrideSorting = true;
    Backdrop(root, palette::kPlayer);
    GameObject& safe = SafeArea(root);
    RoundButton(safe, TopLeft(100, kTitleLine), palette::kDanger, "back", Call<&Menu::GoBack>(menu));
    Ribbon(safe, Top(30, kTitleLine, 640), "Modes", palette::kOrange);

    GameObject& column = Column(safe, Center(0, -160), kCardGap);
    // The PopIn values run 0, 0.06 and 0.12, and modeData keeps the order of kModes.
    for (int i = 0; const Mode& mode : kModes) {
        ModeCard& card = AddCard(column, mode);
        card.Owner().Add<PopIn>(0.06f * i++);
        menu.modeData.push_back(card);
    }
    AddNetworkNotice(root, menu);
}

}  // namespace

Template ModeSelectionMenuTemplate() {
    return {"DefaultModeSelectionMenu", BuildModeSelection};
}

}  // namespace brawn
