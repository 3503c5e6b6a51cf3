/*
 * Runs two debug tools through the functions that open them, in the hub fixture. The preview is
 * opened by a call and closed by its button, while the frame rate readout is switched on and off
 * by the same call.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "framework/ui_utilities/ability_video_player.h"
#include "framework/ui_utilities/fps_display.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using UtilityDebugEntriesTest = HubTest;

TEST_F(UtilityDebugEntriesTest, TheDebugPreviewPlaysTheBakedClipUntilItIsClosed) {
    ShowAbilityPreview();
    GameObject* window = FindObject("AbilityPreview");
    ASSERT_NE(window, nullptr);
    const VideoPlayer* player = window->GetInChildren<VideoPlayer>();
    ASSERT_NE(player, nullptr);
    RunFor(3);
    EXPECT_TRUE(player->IsPlaying());

    // Taken before the click, so that it can tell afterwards whether the window was destroyed.
    const Ref<GameObject> shown = *window;
    Selectable* close = nullptr;
    for (Selectable* button : Selectable::All()) {
        if (button->Name() == "CloseAbilityPreview") close = button;
    }
    ASSERT_NE(close, nullptr);
    close->Click();
    Tick();
    EXPECT_FALSE(shown);
}

TEST_F(UtilityDebugEntriesTest, TheDebugFrameRateReadoutComesAndGoes) {
    ToggleFpsReadout();
    RunFor(2);
    const auto* readout = FindComponent<FPSDisplay>();
    ASSERT_NE(readout, nullptr);
    // Only the shape is matched, such as 60.00 FPS (16.7 ms), not the measured rate.
    EXPECT_THAT(readout->Owner().Get<Text>()->text, ::testing::MatchesRegex("[0-9.]+ FPS \\([0-9.]+ ms\\)"));
    ToggleFpsReadout();
    // The removal is checked one tick after the toggle.
    Tick();
    EXPECT_EQ(FindComponent<FPSDisplay>(), nullptr);
}

}  // namespace
}  // namespace brawn
