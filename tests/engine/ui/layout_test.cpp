/*
 * Checks where rectangles land on the screen and how text is broken, shrunk and coloured. Sizes
 * are given in canvas units and the expected screen rectangles in pixels with y upwards; on a
 * screen of 540 by 960 one unit is half a pixel and the middle is (270, 480). The text tests call
 * LayOutText and StripMarkup directly, or go through a Text component whose rectangle follows its
 * content.
 */
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "ui_test.h"

namespace brawn {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, TheReferenceAlwaysFitsAndAnchorsFollowTheScreen) {
    GameObject& reference = Box(root, Canvas::kReferenceSize);
    GameObject& corner = Box(root, Vec2{200}, Vec2{-100}, Anchor::kTopRight);
    const struct {
        Vec2 screen, referenceMin;
    } cases[] = {{{540, 960}, {0, 0}}, {{540, 1260}, {0, 150}}, {{720, 960}, {90, 0}}};
    // The scale stays at one half in all three cases, as the tighter side decides it. Spare room
    // is shared equally: 1260 - 960 = 300 leaves 150 below the reference.
    for (const auto& [screen, min] : cases) {
        Screen::SetSize(int(screen.x), int(screen.y));
        EXPECT_THAT(ScreenRectOf(reference), Covers(min, screen - min));
        EXPECT_THAT(ScreenRectOf(corner), Covers(screen - 100.0f, screen));
    }
}

TEST_F(UiLayout, TheObjectsOwnTransformActsAboutThePivot) {
    // A plain object stands between the root and the panel, and the panel is still laid out as if
    // directly under the canvas.
    GameObject& panel = Box(root.AddChild("No rectangle"), {400, 200});
    panel.Get<RectTransform>()->pivot = Anchor::kBottomLeft;
    GameObject& inner = panel.AddChild("Inner");
    inner.Add<RectTransform>().Stretch({.left = 100, .top = 40});
    EXPECT_THAT(ScreenRectOf(inner), Covers(Vec2{320, 480}, Vec2{470, 560}));

    // The shift of 20 units moves the pivot to (280, 480). From there the inner box spans 50 to
    // 200 pixels across and 0 to 80 up; doubled and turned a quarter, that is 160 to the left and
    // 100 to 400 up.
    panel.SetLocal({{20, 0, 0}, Euler(0, 0, 90), Vec3{2}});
    EXPECT_THAT(ScreenRectOf(inner), Covers(Vec2{120, 580}, Vec2{280, 880}));
    EXPECT_THAT(ScreenToLocal(panel, {280, 580}), IsNear(Vec2{100, 0}, 0.01f));
}

TEST_F(UiLayout, GroupsSkipHiddenChildrenAndFitTheRest) {
    GameObject& list = Box(root, Vec2{600});
    LayoutGroup& group = list.Add<LayoutGroup>(LayoutGroup::Kind::Horizontal, 20);
    group.fitContent = true;
    group.padding = Insets::All(10);
    Box(list, {200, 100});
    Box(list, Vec2{500}).SetActive(false);
    Box(list, {100, 60});
    GameObject& last = Box(list, {200, 100});
    // The visible widths make 500, two gaps 40 and the padding 20, so 560. Only the direction of
    // the row is fitted; the height stays 600.
    EXPECT_EQ(LocalRectOf(list).Size(), (Vec2{560, 600}));
    EXPECT_THAT(ScreenRectOf(last), Covers(Vec2{305, 455}, Vec2{405, 505}));

    group.kind = LayoutGroup::Kind::Vertical;
    EXPECT_EQ(LocalRectOf(list).Size(), (Vec2{600, 320}));
    EXPECT_THAT(ScreenRectOf(last), Covers(Vec2{220, 405}, Vec2{320, 455}));

    group.kind = LayoutGroup::Kind::Grid;
    // Two rows of 100 with one gap and the padding make 240. The last child opens the second row
    // and lines up with the left edge of the first, 200 + 20 + 100 units wide about the middle:
    // 270 - 80 = 190.
    EXPECT_EQ(LocalRectOf(list).Size(), (Vec2{600, 240}));
    EXPECT_THAT(ScreenRectOf(last), Covers(Vec2{190, 425}, Vec2{290, 475}));
}

TEST_F(UiLayout, TextShrinksOrWrapsUntilItsInkFits) {
    // Wrapping is tried where a space allows it and the box is high enough; otherwise the font
    // shrinks. An empty line counts as a line.
    const struct {
        const char* text;
        bool wrap;
        Vec2 box;
        int lines;
        bool shrinks;
    } cases[] = {{"GO", false, {400, 100}, 1, false},          {"CLAIM DOUBLE", false, {300, 100}, 1, true},
                 {"CLAIM DOUBLE", true, {400, 300}, 2, false}, {"CLAIM DOUBLE", true, {300, 50}, 1, true},
                 {"UNBREAKABLE", true, {200, 400}, 1, true},   {"A\n\nB \u221E", false, {400, 100}, 3, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const TextLayout layout =
            LayOutText(each.text, {.fontSize = 80, .wrap = each.wrap, .outline = 0.1f}, each.box);
        EXPECT_EQ(layout.lineCount, each.lines);
        EXPECT_EQ(layout.fontSize < 80, each.shrinks);
        for (const TextLayout::Letter& letter : layout.letters) {
            const Rect box{Vec2{0}, each.box};
            // Half of the 0.1 outline, in units of the font size, lies outside the ink, so it has
            // to fit as well.
            EXPECT_TRUE(box.Contains(letter.pen + (letter.glyph->ink.min - 0.05f) * layout.fontSize));
            EXPECT_TRUE(box.Contains(letter.pen + (letter.glyph->ink.max + 0.05f) * layout.fontSize));
        }
    }
}

TEST_F(UiLayout, CapitalsAreCentredAndALabelFollowsItsText) {
    Text& text = Box(root, {500, 200}).Add<Text>("H", 100);
    // Copied out, since the layout is a temporary that ends with this line.
    const TextLayout::Letter letter = text.LayOut({500, 200}).letters.at(0);
    EXPECT_THAT(letter.pen + letter.glyph->ink.Center() * 100.0f, IsNear(Vec2{250, 100}, 1.0f));

    text.fitWidth = true;
    const float one = LocalRectOf(text.Owner()).Size().x;
    text.text = "HH";
    EXPECT_NEAR(LocalRectOf(text.Owner()).Size().x, 2 * one, 15);
    // The original width of 500 remains the upper limit for a label that follows its text.
    text.text = std::string(40, 'H');
    EXPECT_EQ(LocalRectOf(text.Owner()).Size().x, 500);
}

TEST_F(UiLayout, OnlyWellFormedColourTagsAreMarkup) {
    EXPECT_EQ(StripMarkup("a<color=#FF0000>b</color> <3 <color=#F0> <color=#"), "ab <3 <color=#F0> <color=#");
    EXPECT_EQ(StripMarkup("<color=red>1</color> / 3 <color=blue>"), "1 / 3 <color=blue>");
    // Closing the inner tag brings back the outer colour, and the surplus closing tag is dropped.
    // The lone byte at the end starts a UTF-8 sequence that is never completed, yet yields one
    // letter, the fifth.
    const TextLayout layout =
        LayOutText("<color=#FF0000>a<color=#00FF00>b</color>c</color></color>d\xE2", {}, Vec2{900});
    ASSERT_EQ(layout.letters.size(), 5u);
    EXPECT_EQ(layout.letters[1].color, Rgb(0x00FF00));
    EXPECT_EQ(layout.letters[2].color, Rgb(0xFF0000));
    EXPECT_FALSE(layout.letters[3].color);
}

}  // namespace
}  // namespace brawn
