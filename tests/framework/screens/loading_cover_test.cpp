#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/screens/loading_battle_screen.h"
#include "framework/sorting_order.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

/// A loading screen with a picture that fills the screen, which hides itself as a bout's does.
class Loading final : public LoadingBattleScreen {
public:
    using LoadingBattleScreen::HideUnderCover;
};

class LoadingCover : public HubTest {
protected:
    LoadingCover() {
        const auto build = [](GameObject& root) {
            root.Add<Loading>();
            GameObject& picture = root.AddChild("Picture");
            picture.Add<RectTransform>().Stretch();
            picture.Add<Image>(palette::kPlayer);
        };
        loading = &Show<Loading>({"Loading", build});
        // The bout's first button, on a canvas of its own under the loading screen, as a bout's HUD is.
        GameObject& bout = CreateObject("Bout");
        bout.Add<Canvas>(sorting::kBehindHeader);
        bout.Add<RectTransform>().Stretch();
        bout.Add<Image>(palette::kDanger);
        bout.Add<Button>();
        Tick();
    }

    static bool PictureIsUp() {
        GameObject* cover = FindObject("LoadingCover");
        return cover && cover->IsActiveInHierarchy() && cover->Find("Picture");
    }
    static std::string Tapped() {
        const UiInspection::TapTarget target = UiInspection::TapAt(Screen::Size() / 2.0f);
        return target.hit ? target.hit->name : "";
    }

    Ref<Loading> loading;
};

TEST_F(LoadingCover, ItsPictureStaysWhileTheNewSetIsFirstDrawnAndLetsTapsThrough) {
    while (Application::TakeTickToDraw()) {
    }
    EXPECT_EQ(Tapped(), "Picture");
    // The tick in which the bout is made; in the next it builds itself, and the screen goes.
    WarmBehindCover();
    EXPECT_TRUE(Application::TakeTickToDraw());
    Tick();
    loading->HideUnderCover();
    EXPECT_FALSE(loading->IsEnabled()) << "the screen goes at once, so that whatever waits for that goes on";

    int covered = 0;
    for (; PictureIsUp() && covered <= kWarmFrames; ++covered, Tick()) {
        EXPECT_TRUE(Application::TakeTickToDraw()) << "the host draws every frame under the picture";
        EXPECT_EQ(Tapped(), "Bout");
    }
    EXPECT_EQ(covered, kWarmFrames);
    EXPECT_FALSE(loading);
    EXPECT_TRUE(Application::TakeTickToDraw())
        << "and the first in sight, which it must not skip to catch up";
    EXPECT_FALSE(Application::TakeTickToDraw());
    EXPECT_EQ(Tapped(), "Bout");
}

}  // namespace
}  // namespace brawn
