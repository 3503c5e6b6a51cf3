/*
 * Builds the kit's controls under a real canvas and checks them from outside: where they land in
 * pixels, what they call, and what a finger does to them. Taps go through the simulated input and
 * the ticks after it, while direct clicks skip the finger. What a control did is read back from
 * the Shop component, whose methods the controls are bound to. The screen size is static state
 * that the tests change, so the fixture saves it first and puts it back last.
 */
#include "framework/ui_kit/kit.h"

#include "engine/core/application.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace brawn::kit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Shop : public Component {
public:
    void Buy(int item) { bought.push_back(item); }
    virtual void Close() { ++closes; }
    void SetMusic(bool on) { music = on; }
    static void Restock() {}

    std::vector<int> bought;
    int closes = 0;
    bool music = false;
};

/// A screen on which a pixel is a canvas unit.
class KitTest : public EngineTest {
protected:
    KitTest() {
        Screen::SetSize(1080, 1920);
        root.Add<Canvas>();
    }
    ~KitTest() override { Screen::SetSize(int(screenBefore.x), int(screenBefore.y)); }

    // Both finger events are pushed before the ticks run, so a caller sees the finished tap when
    // this returns.
    void Tap(Vec2 position) {
        Input::PushFingerDown(position);
        Input::PushFingerUp();
        Tick(2);
    }
    void Tap(const GameObject& element) { Tap(ScreenRectOf(element).Center()); }

    // Members are initialised before the constructor body runs, so this holds the size from before
    // it became 1080x1920.
    const Vec2 screenBefore = Screen::Size();
    GameObject& root = CreateObject("Screen");
    Shop& shop = CreateObject("Shop").Add<Shop>();
};

TEST_F(KitTest, PlacesRunInwardFromTheirEdge) {
    // The first two numbers place the element's centre, measured inward from the named edges.
    // TopRight(100, 50, 80, 40) has its centre at 1080 - 100 = 980 and 1920 - 50 = 1870, so it
    // spans 940 to 1020 and 1850 to 1890. Stretch takes its margins as left, top, right, bottom.
    const std::pair<Place, Rect> cases[] = {
        {TopRight(100, 50, 80, 40), {{940, 1850}, {1020, 1890}}},
        {BottomLeft(100, 50, 80, 40), {{60, 30}, {140, 70}}},
        {Top(-40, 20, 80, 40), {{460, 1880}, {540, 1920}}},
        {Stretch({10, 20, 30, 40}), {{10, 40}, {1050, 1900}}},
        {Across(Anchor::kTop, 100, 60, 40), {{40, 1790}, {1040, 1850}}},
    };
    for (const auto& [place, expected] : cases) {
        const Rect rect = ScreenRectOf(Group(root, place));
        EXPECT_THAT(rect.min, IsNear(expected.min, 0.01f));
        EXPECT_THAT(rect.max, IsNear(expected.max, 0.01f));
    }
}

TEST_F(KitTest, ControlsAreNamedAfterWhatTheyCallAndOutliveTheirTarget) {
    const ButtonParts buy = PricePill(root, Top(0, 200), "50", Call<&Shop::Buy>(shop, 7));
    TextButton(root, Top(0, 400), "No", Call<&Shop::Close>(shop));
    TextButton(root, Top(0, 600), "More", Call<&Shop::Restock>());
    const Toggle& music = Switch(root, Top(0, 800), false, Call<&Shop::SetMusic>(shop));

    std::vector<std::string> names;
    for (const auto& button : UiInspection::Buttons()) names.push_back(button.name);
    EXPECT_THAT(names, ElementsAre("Buy", "Close", "Restock", "SetMusic"));

    Tap(buy);
    Tap(music.Owner());
    EXPECT_TRUE(shop.music);
    // Its memory lasts until the end of the tick.
    DestroyImmediate(shop);
    // The shop is gone by now, so this click must neither reach it nor crash.
    buy.button->Click();
    EXPECT_THAT(shop.bought, ElementsAre(7));
}

TEST_F(KitTest, ASmallButtonTakesAWholeFingerDipsAndSoundsEvenWhilePaused) {
    std::vector<Feedback> heard;
    SetFeedbackSound([&](Feedback feedback) { heard.push_back(feedback); });
    Time::SetScale(0);
    const ButtonParts close =
        RoundButton(root, Center(0, 0, 60), palette::kGo, "close", Call<&Shop::Close>(shop));
    // One pixel inside the corner of the smallest touch square, although the button was asked for
    // at a size of 60.
    const Vec2 corner = ScreenRectOf(close).Center() + Vec2{kMinTouchSize / 2 - 1};

    Input::PushFingerDown(corner);
    Tick();
    EXPECT_LT(close.face->LocalScale().x, 1);
    Input::PushFingerUp();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(close.face->LocalScale().x, 1);

    // A refused tap still sounds, but it must not reach Close, so the count stays at one.
    close.button->SetInteractable(false);
    Tap(corner);
    EXPECT_EQ(shop.closes, 1);
    EXPECT_THAT(heard, ElementsAre(Feedback::Pressed, Feedback::Refused));
}

TEST_F(KitTest, APageSharesATallScreensSpareHeightEvenlyBetweenItsBands) {
    GameObject& page = Page(root);
    // From the top of the page, on a 9:16 screen.
    const float downs[] = {200, 800, 1500};
    std::vector<GameObject*> blocks;
    for (const float down : downs) blocks.push_back(&Group(Band(page), Top(0, down, 400, 100)));

    struct Case {
        Vec2 screen;
        /// Added to each gap, the one above the first included.
        float spare;
    };
    // On 1080x2520 there are 2520 - 1920 = 600 units to spare. Three bands leave four gaps,
    // counting those above the first and below the last, so each gap gets 150 and block i moves
    // down by 150 * (i + 1).
    for (const auto& [screen, spare] :
         {Case{{1080, 1920}, 0}, Case{{1440, 1920}, 0}, Case{{1080, 2520}, 150}}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        for (int i = 0; i < 3; ++i) {
            const Vec2 center = ScreenRectOf(*blocks[i]).Center();
            EXPECT_THAT(
                center,
                IsNear(Vec2{screen.x / 2, screen.y - kSafeTop - downs[i] - spare * float(i + 1)}, 0.01f))
                << "block " << i << " at " << screen.x << "x" << screen.y;
        }
    }
}

TEST_F(KitTest, DecorationLetsTapsThroughAndADialogDoesNot) {
    // Everything shares the default place, and the decoration is added after the pill, so it lies
    // over the point that is tapped.
    const ButtonParts buy = PricePill(root, {}, "50", Call<&Shop::Buy>(shop, 1));
    Sunburst(root, {});
    Card(root, {}, palette::kGo, "Power", "power", "5", "coin");
    Bar(root, {});
    TutorialHand(root);
    Tap(buy);

    const DialogParts dialog = Dialog(root, "Wait", {800, 600}, Call<&Shop::Close>(shop));
    RunFor(0.5f);
    // With the dialog up this tap must buy nothing, which is why the list below still holds a
    // single 1.
    Tap(buy);
    Tap(dialog.close->Owner());
    EXPECT_THAT(shop.bought, ElementsAre(1));
    EXPECT_EQ(shop.closes, 1);
}

TEST_F(KitTest, MotionCutShortLeavesNoDrift) {
    // The scale is set before the motions are added, so 2 is the resting value they have to return
    // to.
    GameObject& card = Group(root).SetLocalScale(2);
    card.Add<PopIn>();
    card.Add<Bob>();
    for (int round = 0; round < 3; ++round) {
        Tick(4);
        EXPECT_NE(card.LocalScale().x, 2);
        card.SetActive(false);
        // No tick runs between hiding and this check, so the motions must restore the rest pose as
        // they are disabled. Repeating the round would show an error that builds up with each
        // restart.
        EXPECT_FLOAT_EQ(card.LocalScale().x, 2);
        EXPECT_EQ(card.LocalPosition(), Vec3{0});
        card.SetActive(true);
    }
}

TEST_F(KitTest, AMisspelledIconIsReportedWithoutDrawing) {
    Icon(root, {}, "coyn");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("coyn")));
}

}  // namespace
}  // namespace brawn::kit
