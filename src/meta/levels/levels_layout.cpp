/*
 * Builds the levels screen: a title, the levels bar, a row of pages that scroll sideways with five
 * cards each, and the buttons and dots that turn them. BuildLevels adds the menu component first,
 * because the helpers bind its methods to buttons and store in it the cards, dots and views that
 * it works with afterwards. Cards are built in the order of their places from 0, while the boss
 * rule takes the number from 1.
 */
#include "engine/ui/scroll_view.h"
#include "framework/hub/vexa.h"
#include "framework/match/level_opponent.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/portrait.h"
#include "meta/levels/default_levels_menu.h"
#include "meta/levels/levels.h"
#include "meta/levels/levels_bar_listener.h"

namespace brawn {
namespace {

using namespace kit;
using Menu = DefaultLevelsMenu;

// Down from the top of the safe area.
constexpr float kTitleLine = 222;
constexpr float kBarLine = 474;
// Insets of the pages from the top and the bottom of the safe area, which leave room for the bar
// above and the controls below.
constexpr float kPagesTop = 596, kPagesBottom = 170;
// Up from the bottom of the safe area.
constexpr float kControlsLine = 86;

constexpr Vec2 kCardSize{420, 288};
/// The cards wind down the page, left and right by turns.
constexpr float kCardSwing = 222;
constexpr int kPortraitPixels = 256;

// Spreads the centres evenly, so that the first card touches the top of the page and the last the
// bottom. On a page 1288 high the step is (1288 - 288) / 4 = 250, and the five centres lie at 500,
// 250, 0, -250 and -500.
float CardLine(int slot, float pageHeight) {
    const float step = (pageHeight - kCardSize.y) / (LevelsRules::kLevelsPerRegion - 1);
    return pageHeight / 2 - kCardSize.y / 2 - step * static_cast<float>(slot);
}

// Neighbouring centres are 444 apart sideways and a card is 420 wide, so neighbours stay clear of
// each other even when a low page makes their heights overlap.
float CardSide(int slot) {
    return slot % 2 == 0 ? -kCardSwing : kCardSwing;
}

/// A stepping stone between each card and the next, in the gap between the two.
void AddPath(GameObject& page, float pageHeight) {
    for (int slot = 0; slot + 1 < LevelsRules::kLevelsPerRegion; ++slot) {
        const float y = (CardLine(slot, pageHeight) + CardLine(slot + 1, pageHeight)) / 2;
        Picture(page, Center(0, y, 58, 58), ShapeSprite("circle"), palette::kInk);
        Picture(page, Center(0, y, 40, 40), ShapeSprite("circle"), palette::kCoin);
    }
}

Levels& AddCard(GameObject& page, Menu& menu, int cardNo, float pageHeight) {
    // Place 7 is slot 2 of the second page.
    const int slot = cardNo % LevelsRules::kLevelsPerRegion;
    const ButtonParts parts =
        Pressable(page, Center(CardSide(slot), CardLine(slot, pageHeight), kCardSize.x, kCardSize.y), {});
    GameObject& face = *parts.face;
    auto& card = parts->Add<Levels>();
    card.cardNo = cardNo;
    card.button = parts.button;
    card.lockIcon = IconSprite("lock");
    card.videoIcon = IconSprite("video");
    card.cardBackground = Dress(face, kCardSkin, palette::kPlayer);

    GameObject& well = Plate(face, Left(122, 26, 196, 196), palette::kPanel).Owner();
    well.Add<RectMask>();
    card.enemyImage = Picture(well, Center(0, -34, 270), {});
    // Without an opponent the picture stays empty and enemyName is left unset.
    if (const auto opponent = Match::LevelOpponent(cardNo)) {
        ShowPortrait(*card.enemyImage, *opponent, kPortraitPixels);
        GameObject& strip = Plate(face, Across(Anchor::kBottom, 44, 64, 18), palette::kShade).Owner();
        card.enemyName = Label(strip, Stretch({12, 0, 12, 0}), opponent->characterName, kCaption.Sized(36));
    }
    // cardNo counts from 0 and the rule from 1: place 3 is level 4, the first boss.
    const bool boss = LevelsRules::IsBossLevel(cardNo + 1);
    if (boss) card.unlockedImage = palette::kDanger;
    if (boss) {
        Icon(face, TopLeft(44, 40, 76), "skull");
        Label(face, TopRight(96, 52, 150, 54), "Boss", kCaption.Colored(palette::kCoin));
    }
    card.playerNumber = Label(face, Right(96, boss ? -4 : 20, 170, 130), "", kTitle.Sized(112));

    // Made after the rest of the face, so that its shade covers the whole card. The video offer is
    // inside it and goes when the lock does.
    GameObject& lock = Group(face, Stretch(), "Lock");
    Dress(lock, kCardSkin, WithAlpha(palette::kInk, 0.62f));
    card.lockImage = lock;
    card.lock_Icon = Icon(lock, Center(0, 24, 132), "lock");
    card.lock_Icon->Owner().Add<Pulse>(0.1f);
    GameObject& offer = Plate(lock, Bottom(0, 44, 260, 72), palette::kVideo).Owner();
    IconLabel(offer, Stretch({10, 0, 10, 0}), "video", "Unlock", kCaption.Sized(40));
    card.adImage = offer;

    menu.cards.push_back(card);
    return card;
}

GameObject& AddPages(GameObject& safe, Menu& menu) {
    GameObject& view = Group(safe, Stretch({0, kPagesTop, 0, kPagesBottom}), "Pages");
    // Pages get a fixed size taken from the view, since CardLine needs the height in numbers.
    const Vec2 pageSize = LocalRectOf(view).Size();
    auto& pages = view.Add<PageView>(Axis::Horizontal);
    GameObject& content = Group(view, Stretch(), "Content");
    auto& layout = content.Add<LayoutGroup>(LayoutGroup::Kind::Horizontal);
    layout.fitContent = true;
    pages.content = content.Get<RectTransform>();
    menu.scrollView = pages;

    for (int first = 0; first < LevelsRules::kLevelCount; first += LevelsRules::kLevelsPerRegion) {
        GameObject& page = Group(content, Sized(pageSize.x, pageSize.y), "Page");
        AddPath(page, pageSize.y);
        // Runs a full page without a check against kLevelCount, which must therefore be a multiple
        // of kLevelsPerRegion; 20 and 5 give four pages.
        for (int cardNo = first; cardNo < first + LevelsRules::kLevelsPerRegion; ++cardNo) {
            AddCard(page, menu, cardNo, pageSize.y).Owner().Add<PopIn>(0.04f * (cardNo - first));
        }
    }
    return view;
}

void AddPageControls(GameObject& safe, Menu& menu) {
    RoundButton(safe, BottomLeft(120, kControlsLine), palette::kPlayer, "back",
                Call<&Menu::PreviousPage>(menu));
    RoundButton(safe, BottomRight(120, kControlsLine), palette::kPlayer, "next", Call<&Menu::NextPage>(menu));
    GameObject& dots = Row(safe, Bottom(0, kControlsLine), 30);
    for (int page = 0; page < LevelsRules::kLevelCount / LevelsRules::kLevelsPerRegion; ++page) {
        GameObject& dot = Picture(dots, Sized(46, 46), ShapeSprite("circle"), palette::kShade).Owner();
        dot.name = "Page" + std::to_string(page + 1);
        // The coin disc inside marks the page on show, the first to begin with; previousScreen
        // below must name the same dot.
        Picture(dot, Stretch(6), ShapeSprite("circle"), palette::kCoin).Owner().SetActive(page == 0);
        menu.pageDots.push_back(dot);
    }
    menu.previousScreen = menu.pageDots.front();
}

void BuildLevels(GameObject& root) {
    auto& menu = root.Add<Menu>();
    // The cards fill the page from under the levels bar: an alert covers the title.
    menu.alertLine = kTitleLine;
    menu.sounds = {.music = {"sounds/music_town.wav"}, .onLoadSound = {"sounds/pop_up.wav"}};

    // Under the header, which shows the coins and the settings over it.
    root.Add<Canvas>(sorting::kBehindHeader).overrideSorting = true;
    Backdrop(root, palette::kOrange);
    GameObject& safe = SafeArea(root);
    RoundButton(safe, TopLeft(100, kTitleLine), palette::kDanger, "back", Call<&Menu::GoBack>(menu));
    Ribbon(safe, Top(30, kTitleLine, 640), "Levels", palette::kDanger);
    menu.levelsBar = AddLevelsBar(safe, Top(0, kBarLine));
    AddPages(safe, menu);
    AddPageControls(safe, menu);
    menu.confetti = Group(root, Stretch(), "Confetti").Add<Confetti>();
}

}  // namespace

Template LevelsMenuTemplate() {
    return {"DefaultLevelsMenu", BuildLevels};
}

}  // namespace brawn
