/*
 * Plays finger gestures tick by tick on a scrolling list and on a paged view, then checks where
 * the content rests and which buttons answered. AddView builds either kind on the UiTest canvas;
 * the tests press, slide and release through the input queue. Slides are given in pixels but
 * offsets are read in canvas units, so a 100 pixel drag scrolls by 200.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/inspection.h"
#include "ui_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UiScrolling : public UiTest {
protected:
    /// A view 600 units square on ten buttons, "0" to "9". The game is paused throughout.
    template <class View>
    View& AddView(LayoutGroup::Kind kind, float itemSize) {
        Time::SetScale(0);
        View& view = Box(root, Vec2{600}).Add<View>();
        GameObject& content = Box(view.Owner(), Vec2{600});
        content.Add<LayoutGroup>(kind).fitContent = true;
        for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i), Vec2{itemSize});
        view.content = content.Get<RectTransform>();
        // The layout needs this tick to stretch the content over its ten buttons, 2000 units for
        // the list, before a test scrolls it.
        Tick();
        return view;
    }
    ScrollView& AddList() { return AddView<ScrollView>(LayoutGroup::Kind::Vertical, 200); }
};

TEST_F(UiScrolling, ADragCancelsThePressAndTheMaskHidesTheRest) {
    ScrollView& list = AddList();
    EXPECT_THAT(Tap(), ElementsAre("1"));
    // The view ends at y 330, and button "3" is laid out from 230 to 330, so this tap lands on it
    // under the mask.
    EXPECT_THAT(Tap({270, 280}), IsEmpty());

    Down(kMiddle);
    Slide({0, 100}, 5);
    // Holding the finger still lets its speed die away, or the release would fling the list past
    // 200.
    Tick(15);
    Up();
    RunFor(1);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_NEAR(list.Offset(), 200, 1);

    const auto hidden = UiInspection::Buttons().at(7);
    EXPECT_TRUE(hidden.visibleRect.IsEmpty());
    hidden.scrollView->SetOffset(list.OffsetOf(hidden.control->Owner()));
    EXPECT_THAT(Tap(), ElementsAre("7"));
}

TEST_F(UiScrolling, AFlingCoastsAndATapOnlyStopsIt) {
    ScrollView& list = AddList();
    Down(kMiddle);
    Slide({0, 100}, 5);
    Up();
    Tick(5);
    EXPECT_GT(list.Offset(), 260);
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_FALSE(list.IsMoving());
}

TEST_F(UiScrolling, TheEndsStretchAndSpringBack) {
    ScrollView& list = AddList();
    Down(kMiddle);
    Slide({0, -200}, 5);
    // The finger pulls 400 units past the start, but the list gives way by less than 200.
    EXPECT_THAT(list.Offset(), ::testing::AllOf(::testing::Lt(-50), ::testing::Gt(-200)));
    Up();
    RunFor(1);
    EXPECT_EQ(list.Offset(), 0);

    Down(kMiddle);
    Slide({0, 400}, 5);
    Up();
    RunFor(2);
    // Ten buttons of 200 less the 600 in view leave 1400 to scroll; nine leave 1200.
    EXPECT_EQ(list.Offset(), 1400);

    list.content->Owner().Child(0).SetActive(false);
    RunFor(1);
    EXPECT_EQ(list.Offset(), 1200);
}

TEST_F(UiScrolling, PagesSnapToTheNearestOrTurnOnAFlick) {
    PageView& pages = AddView<PageView>(LayoutGroup::Kind::Horizontal, 600);
    // A slow 60 pixels is 120 of a page's 600 units and falls back, while the same distance in 3
    // ticks turns the page. A slow 200 pixels is 400 units, past the half. The last flick finds no
    // page before the first.
    const struct {
        float pixels;
        int ticks, page;
    } swipes[] = {{-60, 60, 0}, {-60, 3, 1}, {-200, 120, 2}, {60, 3, 1}, {60, 3, 0}, {60, 3, 0}};
    for (const auto& swipe : swipes) {
        Down(kMiddle);
        Slide({swipe.pixels, 0}, swipe.ticks);
        Up();
        RunFor(1);
        EXPECT_EQ(pages.Page(), swipe.page);
        EXPECT_NEAR(pages.Offset(), 600 * swipe.page, 0.01f);
    }
    // The page must be clamped to the last one and reached even while the view is scaled to
    // nothing.
    root.Child(0).SetLocalScale(0);
    pages.GoToPage(99, false);
    root.Child(0).SetLocalScale(1);
    EXPECT_THAT(Tap(), ElementsAre("9"));
}

}  // namespace
}  // namespace brawn
