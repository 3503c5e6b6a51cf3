/*
 * Drives a panel of immediate-mode controls with pushed finger and text events, with nothing
 * drawn. The panel declares its controls on each OnGUI call, and the tests find them by name in
 * the resulting list, so a tick must pass before a control can be touched.
 */
#include "engine/gui/gui.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

struct Panel : GuiBehaviour {
    void OnGUI() override {
        taps += Gui::Button({10, 10, 160, 40}, "Save");
        Gui::Label({10, 60, 160, 25}, "Frame:");
        Gui::Toggle({10, 100, 160, 40}, "Loop", loop);
        Gui::Slider({10, 150, 300, 40}, "Seek", place, 0, 100, canSeek);
        // At most 3 characters fit: "1" followed by "2345" stops at "123".
        Gui::TextField({10, 200, 100, 40}, "Size", size, 3);
    }

    int taps = 0;
    bool loop = false;
    bool canSeek = false;
    float place = 0;
    std::string size = "1";
};

class GuiTest : public EngineTest {
protected:
    // The panel member already exists when this body runs, so the tick fills the list of controls
    // that PutFingerOn searches.
    GuiTest() { Tick(); }

    void PutFingerOn(const std::string& name) {
        const auto control = std::ranges::find(Gui::Controls(), name, &Gui::Control::name);
        ASSERT_NE(control, Gui::Controls().end());
        Input::PushFingerDown(control->rect.Center());
    }
    void Tap(const std::string& name) {
        PutFingerOn(name);
        // The finger is lifted before any tick has seen it down, so the press must not be lost
        // between two frames.
        Input::PushFingerUp();
        Tick(3);
    }

    Panel& panel = CreateObject("panel").Add<Panel>();
};

TEST_F(GuiTest, TheQuickestTapWorksEveryControlWithNothingDrawn) {
    Tap("Save");
    Tap("Loop");
    EXPECT_EQ(panel.taps, 1);
    EXPECT_TRUE(panel.loop);

    Tap("Seek");
    // The slider is still disabled, so the tap in its middle leaves it at 0; once enabled, the
    // same tap gives about 50 of 100.
    EXPECT_EQ(panel.place, 0);
    panel.canSeek = true;
    Tap("Seek");
    EXPECT_NEAR(panel.place, 50, 1);

    Tap("Size");
    Input::PushText("2345");
    Tick();
    EXPECT_EQ(panel.size, "123");
    Input::PushText("\b");
    Tick();
    EXPECT_THAT(Gui::Texts(), ::testing::ElementsAre("Save", "Frame:", "Loop", "12"));
}

TEST_F(GuiTest, AControlKeepsTheTouchFromTheWorldAndACancelledOneIsNoTap) {
    PutFingerOn("Save");
    Tick();
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    // The touch ends without a lift, so Save must not count it as a tap.
    Input::PushFingerCancel();
    Tick(3);
    EXPECT_EQ(panel.taps, 0);
}

TEST_F(GuiTest, APanelLeavesNothingBehindAndWorksAgainWhenItReturns) {
    panel.SetEnabled(false);
    Tick();
    EXPECT_TRUE(Gui::Controls().empty());
    panel.SetEnabled(true);
    Tick();
    Tap("Save");
    EXPECT_EQ(panel.taps, 1);
}

}  // namespace
}  // namespace brawn
