/*
 * Builds the containers that widgets are placed in, from full-screen layers to rows and scrolling
 * lists. Builders add a group under the given parent and return it, or return parts that refer
 * into the new tree. `Dialog` and `Page` stand on `SafeArea`, while rows, columns, grids and lists
 * come from `AddLayout`. `Band` also moves the bands that earlier calls made.
 */
#include "framework/ui_kit/containers.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui_kit/controls.h"
#include "framework/ui_kit/motion.h"

namespace brawn::kit {
namespace {

/// Bluer than the ink, which turns warm scenery brown.
constexpr Color kDimColor = Rgb(0x161250, 0.8f);
/// The safe area of a 9:16 screen.
constexpr Vec2 kPageSize{1080, 1920 - kSafeTop - kBannerHeight};

LayoutGroup& AddLayout(GameObject& parent, const Place& place, LayoutGroup::Kind kind, float gap) {
    return Group(parent, place, "Layout").Add<LayoutGroup>(kind, gap);
}

ListParts AddList(GameObject& parent, const Place& place, Axis axis, int columns, float gap) {
    ListParts parts;
    // The root must be set first, because passing `parts` as a parent below converts it to this
    // object. Lengths left open become 960 x 440.
    parts.root = Group(parent, place.OrSize({960, 440}), "List");
    const auto kind = axis == Axis::Vertical ? LayoutGroup::Kind::Grid : LayoutGroup::Kind::Horizontal;
    LayoutGroup& layout = AddLayout(parts, Stretch(), kind, gap);
    layout.columns = columns;
    layout.fitContent = true;
    // Room at the ends for badges, which the mask would cut.
    layout.padding = axis == Axis::Vertical ? Insets{0, gap, 0, gap} : Insets{gap, 0, gap, 0};
    parts.content = layout.Owner();
    parts.view = parts->Add<ScrollView>(axis);
    parts.view->content = parts.content->Get<RectTransform>();
    return parts;
}

}  // namespace

GameObject& SafeArea(GameObject& parent) {
    return Group(parent, Stretch({0, kSafeTop, 0, kBannerHeight}), "SafeArea");
}

GameObject& Backdrop(GameObject& parent, Color color) {
    GameObject& wall = Group(parent, Stretch(), "Backdrop");
    wall.Add<Image>(color);
    Picture(wall, Stretch(), ShapeSprite("pattern")).tiled = true;
    Picture(wall, Stretch(), ShapeSprite("shade"), WithAlpha(palette::kDusk, 0.6f));
    return wall;
}

GameObject& Dim(GameObject& parent) {
    GameObject& dim = Group(parent, Stretch(), "Dim");
    dim.Add<Image>(kDimColor);
    return dim;
}

DialogParts Dialog(GameObject& parent, std::string title, Vec2 size, Operation<> close, Color ribbon) {
    DialogParts parts;
    // The dim is the root and spans the parent, while the window is centred in the safe area
    // inside it. Hiding the root therefore hides the window too.
    parts.root = Dim(parent);
    parts->name = "Dialog";
    GameObject& window = Panel(SafeArea(parts), Sized(size.x, size.y));
    window.Add<PopIn>();
    parts.window = window;
    // A 900 x 1000 window leaves 800 x 830 here, under a ribbon 730 wide.
    parts.content = Group(window, Stretch({50, 110, 50, 60}), "Content");
    parts.title = Ribbon(window, Top(0, 10, size.x - 170), std::move(title), ribbon).label;
    // An empty operation adds no button, and `parts.close` then stays null.
    if (close.call) {
        parts.close =
            RoundButton(window, TopRight(22, 22, 116), palette::kDanger, "close", std::move(close)).button;
    }
    return parts;
}

GameObject& Page(GameObject& parent) {
    return Group(SafeArea(parent), Down(kPageSize.x, 0, 0), "Page");
}

GameObject& Band(GameObject& page) {
    // Bands are found by this name among the page's direct children, so renaming one takes it out
    // of the sharing. The new one is counted too, so `bands` is never empty.
    Group(page, Stretch(), "Band");
    std::vector<RectTransform*> bands;
    for (int i = 0; i < page.ChildCount(); ++i) {
        if (page.Child(i).name == "Band") bands.push_back(page.Child(i).Get<RectTransform>());
    }
    // Band i of n sits i + 1 shares of the spare height below where it would be on the page itself. As
    // anchors: its top at a fraction `share` of the page down, less that share of the usual height.
    const float shares = float(bands.size() + 1);
    // On a page 2000 high, two bands share 300 spare units in thirds. The first is anchored 666.7
    // down with its centre 283.3 below that, at 950; less half of 1700, its top is at 100. The
    // second's top is at 200. At a height of 1700 each band covers the page exactly.
    for (int i = 0; i < std::ssize(bands); ++i) {
        RectTransform& band = *bands[i];
        const float share = float(i + 1) / shares;
        band.anchorMin = {0, 1 - share};
        band.anchorMax = {1, 1 - share};
        band.size = {0, kPageSize.y};
        band.anchoredPosition = {0, share * kPageSize.y - kPageSize.y / 2};
    }
    return bands.back()->Owner();
}

GameObject& Row(GameObject& parent, const Place& place, float gap) {
    return AddLayout(parent, place, LayoutGroup::Kind::Horizontal, gap).Owner();
}

GameObject& Column(GameObject& parent, const Place& place, float gap) {
    return AddLayout(parent, place, LayoutGroup::Kind::Vertical, gap).Owner();
}

GameObject& Grid(GameObject& parent, const Place& place, int columns, float gap) {
    LayoutGroup& layout = AddLayout(parent, place, LayoutGroup::Kind::Grid, gap);
    layout.columns = columns;
    return layout.Owner();
}

ListParts ScrollList(GameObject& parent, const Place& place, int columns, float gap) {
    return AddList(parent, place, Axis::Vertical, columns, gap);
}

ListParts ScrollRow(GameObject& parent, const Place& place, float gap) {
    return AddList(parent, place, Axis::Horizontal, 1, gap);
}

}  // namespace brawn::kit
