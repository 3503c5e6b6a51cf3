/*
 * Lays out the searching panels, one for each menu battle, from a single template. Only name,
 * title, icon and `Starter` component differ. The finished parts are stored in the
 * `SearchingPanel`, which fills in the faces, texts and progress when it is enabled.
 */
#include "battles/entry/searching_panel.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "meta/home/default_main_menu.h"

namespace brawn {
namespace {

using namespace kit;

// Distance of each card from the centre line, and the height that cards, burst and "VS" share.
constexpr float kCardX = 262, kCardY = 70;

// `side` is -1 or 1 and mirrors place and tilt: the left card sits at x = -262 turned by 4
// degrees, the right one at 262 turned by -4. The slot carries tilt and pop-in, leaving the card
// inside free to be punched on its own.
CardParts Contender(GameObject& parent, float side, Color color) {
    GameObject& slot = Group(parent, Center(side * kCardX, kCardY), "Contender");
    slot.SetLocalRotation(Euler(0, 0, -side * 4)).Add<PopIn>(0.08f, 0.5f);
    CardParts card;
    card.root = Group(slot, Sized(450, 560), "Card");
    card.base = Dress(card, kCardSkin, color);
    GameObject& window = Group(card, Stretch({14, 14, 14, 130}), "Window");
    // Clips the picture to the window, so that a face dropping in from above stays unseen until it
    // gets there.
    window.Add<RectMask>();
    Picture(window, Stretch(-40), ShapeSprite("glow"), WithAlpha(kWhite, 0.8f));
    card.picture = Picture(window, Bottom(0, 200, 430), {});
    GameObject& strip = Plate(card, Across(Anchor::kBottom, 88, 104, 20), palette::kInk).Owner();
    card.title = Label(strip, Stretch({16, 8, 16, 8}), "", kLabel);
    return card;
}

// `Starter` must derive from `SearchingPanel`, whose fields are filled in here.
template <class Starter>
GameObject& AddPanel(GameObject& root, std::string name, std::string title, std::string_view icon) {
    // Inactive from the start, because the panel's `OnEnable` uses cards, status and button that
    // are only assigned further down.
    GameObject& menu = Dim(root).SetActive(false);
    menu.name = std::move(name);
    SearchingPanel& panel = menu.Add<Starter>();
    GameObject& safe = SafeArea(menu);

    // Centred on the opponent's card, as it marks the moment that the opponent is found.
    panel.foundBurst = Sunburst(safe, Center(kCardX, kCardY, 1100));
    GameObject& heading = Group(safe, Center(0, 490), "Heading");
    heading.Add<PopIn>();
    Icon(heading, Center(0, 140, 190), icon).Owner().Add<Bob>();
    Ribbon(heading, Center(), std::move(title), palette::kOrange);

    panel.playerCard = Contender(safe, -1, palette::kPlayer);
    panel.opponentCard = Contender(safe, 1, palette::kDanger);
    GameObject& versus = Group(safe, Center(0, kCardY, 190, 190), "Versus");
    Dress(versus, kDiscSkin, palette::kCoin);
    Label(versus, Center(0, 6, 150), "VS", kHeading.Sized(92));
    versus.Add<Pulse>(0.12f, 0.5f);

    panel.status = Label(safe, Center(0, -320, 940), "", kHeading.Sized(68));
    panel.progress = Bar(safe, Center(0, -420, 700, 56), palette::kCoin).fill;
    panel.cancel =
        Pill(safe, Center(0, -600), palette::kDanger, "Cancel", Call<&SearchingPanel::EXITMenu>(panel))
            .button;
    return menu;
}

}  // namespace

// These are the same `DefaultMainMenu` members that the menu zones point to, so each panel must
// land in the one its zone opens.
void AddSearchingPanels(GameObject& root, DefaultMainMenu& home) {
    home.fightMenu = AddPanel<FightStarter>(root, "FightMenu", "League fight", "glove");
    home.slapMenu = AddPanel<SlapStarter>(root, "SlapMenu", "Slap duel", "slap");
    home.Sumomenu = AddPanel<SumoStarter>(root, "SumoMenu", "Sumo bout", "sumo");
    home.TwerkMenu = AddPanel<TwerkStarter>(root, "TwerkMenu", "Twerk duel", "twerk");
}

}  // namespace brawn
