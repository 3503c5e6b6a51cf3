/*
 * Opens the ability preview, checks that its clip is still playing after three seconds, and closes
 * it through its own button.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "engine/video/video_player.h"
#include "framework/ui_utilities/ability_video_player.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using AbilityPreviewTest = HubTest;

TEST_F(AbilityPreviewTest, TheDebugPreviewPlaysTheBakedClipUntilItIsClosed) {
    ShowAbilityPreview();
    GameObject* window = FindObject("AbilityPreview");
    ASSERT_NE(window, nullptr);
    const VideoPlayer* player = window->GetInChildren<VideoPlayer>();
    ASSERT_NE(player, nullptr);
    RunFor(3);
    EXPECT_TRUE(player->IsPlaying());

    // The handle turns false once the window is destroyed, which a plain pointer could not show.
    const Ref<GameObject> shown = *window;
    Selectable* close = nullptr;
    // The button is looked up by name among all selectables.
    for (Selectable* button : Selectable::All()) {
        if (button->Name() == "CloseAbilityPreview") close = button;
    }
    ASSERT_NE(close, nullptr);
    close->Click();
    Tick();
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace brawn
