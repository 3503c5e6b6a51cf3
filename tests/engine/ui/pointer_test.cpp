/*
 * Drives the interface with simulated fingers and checks which control reacts. AddButton makes
 * buttons whose clicks are recorded by name; Tap returns the names a whole tap produced, while
 * Down, Slide and Up take a press apart so that something can change in between. Other tests
 * follow presses into key input and sliders, or ask which controls are shown and reachable.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UiPointer = UiTest;

TEST_F(UiPointer, TheTopmostElementTakesTheTap) {
    Button& first = AddButton(root, "First");
    // The tap hits this image, a child without a handler of its own, and the click goes up to the
    // button that holds it. The text added next lies on top but takes no taps.
    Box(AddButton(root, "Second").Owner(), Vec2{400}).Add<Image>();
    Box(root, Vec2{400}).Add<Text>("taps go through");
    EXPECT_THAT(Tap({360, 480}), ElementsAre("Second"));

    GameObject& over = CreateObject("Over");
    over.Add<Canvas>(5);
    // A fully transparent image still stops the finger.
    over.Add<Image>(kClear);
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_TRUE(EventSystem::IsPointerOverUi());

    // The order of a nested canvas counts only once overrideSorting is set, so 6 does not yet beat
    // 5.
    Canvas& raised = first.Owner().Add<Canvas>(6);
    EXPECT_THAT(Tap(), IsEmpty());
    raised.overrideSorting = true;
    EXPECT_THAT(Tap(), ElementsAre("First"));

    raised.SetEnabled(false);
    over.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_THAT(Tap(), ElementsAre("Second"));
    Tap({10, 10});
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(UiPointer, AFingerOnAViewOverTheGameIsThatViewsAlone) {
    GameObject& view = CreateObject("View");
    view.Add<Canvas>(5).overGame = true;
    AddButton(view, "Expand");
    std::vector<bool> heard;
    const auto down = [&](Vec2 at) {
        Down(at);
        // Asks each way the game could learn of the finger; a press on the view must show in none
        // of them.
        heard.push_back(Input::FirstTouch().has_value() || Input::PointerDown() || Input::PointerHeld());
    };
    down(kMiddle);
    Up();
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_THAT(clicks, ElementsAre("Expand"));

    view.SetActive(false);
    down(kMiddle);
    Up();
    EXPECT_THAT(heard, ElementsAre(false, true)) << "the next finger that lands on the game is the game's";
}

TEST_F(UiPointer, EveryPressIsReleasedOnceAndOnlyAWholeOneClicks) {
    Button& button = AddButton(root, "Go");
    CanvasGroup& group = root.Add<CanvasGroup>();
    int releases = 0;
    button.onReleased.Subscribe(button, [&] { ++releases; });
    // Each entry spoils a press between finger down and finger up. The release must come exactly
    // once, whether at the interruption or at the lift, and a click must not come at all.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"slid off",
         [&] {
             Slide({200, 0});
         }},
        {"cancelled", [] { Input::PushFingerCancel(); }},
        {"switched off", [&] { button.SetInteractable(false); }},
        {"group switched off", [&] { group.interactable = false; }},
        {"hidden", [&] { button.Owner().SetActive(false); }},
        {"no events", [] { EventSystem::SetEnabled(false); }}};
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        releases = 0;
        clicks.clear();
        Down(kMiddle);
        interrupt();
        Up();
        EXPECT_THAT(clicks, IsEmpty());
        EXPECT_EQ(releases, 1);

        // Undoes whichever change was made; the tap that follows shows that no half-finished press
        // is left behind.
        button.SetInteractable(true);
        button.Owner().SetActive(true);
        group.interactable = true;
        EventSystem::SetEnabled(true);
        EXPECT_THAT(Tap(), ElementsAre("Go"));
    }
}

TEST_F(UiPointer, AButtonThatDipsAwayFromTheFingerStillClicks) {
    Button& button = AddButton(root, "Go");
    // The button shrinks under a finger that is 49 pixels from its middle, so the finger may be
    // off it by the time it lifts.
    button.onPressed.Subscribe(button, [&] { button.Owner().SetLocalScale(0.9f); });
    EXPECT_THAT(Tap(kMiddle + Vec2{49, 0}), ElementsAre("Go"));
}

TEST_F(UiPointer, AButtonStillArrivingStopsThePressAndDoesNothingWithIt) {
    Button& behind = AddButton(root, "Behind");
    GameObject& page = Box(root, Vec2{400});
    CanvasGroup& arriving = page.Add<CanvasGroup>();
    arriving.settling = true;
    Button& claim = AddButton(page, "Claim");
    claim.clickOnPress = true;
    // The button behind must stay silent too: the arriving page swallows the press instead of
    // letting it through.
    EXPECT_THAT(Tap(), IsEmpty());

    // A finger that landed while it arrived does not click it by lifting after it has arrived.
    Down(kMiddle);
    arriving.settling = false;
    Up();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(Tap(), ElementsAre("Claim"));
    EXPECT_FALSE(behind.IsPressed());
}

TEST_F(UiPointer, AButtonThatArrivedUnderADrummingFingerWaitsForTheFingerToRest) {
    AddButton(root, "Behind");
    GameObject& page = Box(root, Vec2{400});
    CanvasGroup& card = page.Add<CanvasGroup>();
    AddButton(page, "Revive");
    const auto drum = [&](int taps) {
        std::vector<std::string> heard;
        for (int tap = 0; tap < taps; ++tap) {
            for (const std::string& click : Tap()) heard.push_back(click);
            // Takes off the two ticks allotted to the tap itself, which makes four taps a second.
            RunFor(0.25f - 2 * Time::kTick);
        }
        return heard;
    };
    EXPECT_THAT(drum(2), ElementsAre("Revive", "Revive"));

    // Stamping the arrival by hand stands for a card appearing now. Eight taps over two seconds
    // are all ignored, because the finger never pauses for kRestSeconds between them.
    card.arrivedAt = Time::RealNow();
    EXPECT_THAT(drum(8), IsEmpty());
    RunFor(float(EventSystem::kRestSeconds));
    EXPECT_THAT(drum(3), ElementsAre("Revive", "Revive", "Revive")) << "once rested, it may drum on the card";

    // A finger that was resting as the card arrived taps it at once, unless the card came up unasked: the
    // finger may only have paused on what was there before.
    RunFor(float(EventSystem::kRestSeconds));
    card.arrivedAt = Time::RealNow();
    EXPECT_THAT(Tap(), ElementsAre("Revive"));
    card.unasked = true;
    // Even a full second of rest before an unasked card does not count; the pause has to follow
    // its arrival.
    RunFor(1);
    card.arrivedAt = Time::RealNow();
    EXPECT_THAT(Tap(), IsEmpty());
    RunFor(float(EventSystem::kRestSeconds));
    EXPECT_THAT(Tap(), ElementsAre("Revive"));
}

TEST_F(UiPointer, AnElementThatStandsAsideHandsThePressOnToWhatIsUnderIt) {
    struct Aside final : PointerHandler {
        bool passes = true;
        int heard = 0;
        bool PassesPressOn() const override { return passes; }
        void OnPointerDown(const PointerEvent&) override {
            ++heard;
            // Hides itself while the press is being handled, so the button beneath is uncovered
            // before the finger lifts. Whether that button gets the press depends on PassesPressOn
            // alone.
            Owner().SetActive(false);
        }
    };
    AddButton(root, "Train");
    GameObject& offer = Box(root, Vec2{400});
    offer.Add<Image>();
    Aside& aside = offer.Add<Aside>();
    EXPECT_THAT(Tap(), ElementsAre("Train"));
    EXPECT_EQ(aside.heard, 1);

    aside.passes = false;
    // The first press hid the offer, so it has to be shown again before the second.
    offer.SetActive(true);
    EXPECT_THAT(Tap(), IsEmpty()) << "the press was its own";
    EXPECT_EQ(aside.heard, 2);
}

TEST_F(UiPointer, TheBackButtonFindsTheWayBackThatAFingerCouldPress) {
    EXPECT_EQ(Button::ShownWayBack(), nullptr);
    Button& back = AddButton(root, "Back");
    back.wayBack = true;
    EXPECT_EQ(Button::ShownWayBack(), &back);

    back.SetInteractable(false);
    EXPECT_EQ(Button::ShownWayBack(), nullptr);
    back.SetInteractable(true);

    GameObject& over = CreateObject("Panel");
    over.Add<Canvas>(5);
    // Covering the button is enough to rule it out, even though it remains active and
    // interactable.
    Box(over, Vec2{400}).Add<Image>();
    EXPECT_EQ(Button::ShownWayBack(), nullptr);
    over.SetActive(false);
    EXPECT_EQ(Button::ShownWayBack(), &back);
}

TEST_F(UiPointer, AListenerMayDestroyItsButton) {
    Button& button = AddButton(root, "Close");
    // Destroys the button while its listeners are being called. "Late" comes after it and must not
    // run, and the second tap finds nothing to hit.
    button.AddListener("Destroy", [&] { DestroyImmediate(root); });
    button.AddListener("Late", [&] { clicks.push_back("Late"); });
    EXPECT_EQ(button.Name(), "Close");
    EXPECT_THAT(Tap(), ElementsAre("Close"));
    EXPECT_THAT(Tap(), IsEmpty());
}

TEST_F(UiPointer, AKeyButtonLetsGoWhenItDisappears) {
    GameObject& pad = Box(root, Vec2{200});
    pad.Add<KeyButton>("Jump", Key::Space);
    Down(kMiddle);
    Tick();
    EXPECT_TRUE(Input::KeyHeld(Key::Space));
    // The finger is still down here, so the pad's removal has to release the key; otherwise it
    // would stay held.
    DestroyImmediate(pad);
    Tick();
    EXPECT_TRUE(Input::KeyUp(Key::Space));
}

TEST_F(UiPointer, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    Slider& slider = Box(root, {400, 100}).Add<Slider>();
    slider.fill = slider.Owner().Add<Image>();
    std::vector<float> heard;
    slider.AddListener("Volume", [&](float value) { heard.push_back(value); });
    // The slider is 400 units or 200 pixels wide, from x 170 to 370. The middle gives 0.5 at once,
    // and 50 pixels further gives 150 / 200 = 0.75 however far the finger strays vertically.
    // Beyond the end the value stops at 1, and lifting reports nothing new.
    Down(kMiddle);
    Slide({50, 200});
    EXPECT_EQ(slider.fill->FillAmount(), 0.75f);
    Slide({200, 0});
    Up();
    EXPECT_THAT(heard, ElementsAre(0.5f, 0.75f, 1));
}

TEST_F(UiPointer, InspectionListsOnlyWhatIsShown) {
    AddButton(root, "Locked").SetInteractable(false);
    AddButton(root, "Faded").Owner().Add<CanvasGroup>().alpha = 0;
    AddButton(root, "Away").Owner().SetLocalPosition({2000, 0, 0}).Add<Text>("away");
    root.Add<Text>("<color=#FF0000>9</color> coins");
    const auto buttons = UiInspection::Buttons();
    // A disabled button is still listed, but neither the one faded to nothing nor the one off the
    // screen is.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].name, "Locked");
    EXPECT_FALSE(buttons[0].enabled);
    EXPECT_THAT(UiInspection::Texts(), ElementsAre("9 coins"));
    // Although it is invisible and not listed, the faded button lies on top and still takes the
    // tap.
    EXPECT_EQ(UiInspection::TapAt(kMiddle).control->Name(), "Faded");
}

}  // namespace
}  // namespace brawn
